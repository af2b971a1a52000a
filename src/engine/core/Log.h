#pragma once

#include <fmt/core.h>

namespace engine
{

// Writes one whole line to standard error. Any thread.
void WriteLogLine(std::string_view severity, std::string_view text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLogLine("", fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLogLine("warning: ", fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLogLine("error: ", fmt::format(format, std::forward<Args>(args)...));
}

// For a mistake in the program, never for bad input: logs what was expected and aborts, in every build.
void Require(bool condition, std::string_view expectation);

} // namespace engine
