/*
 * Writes log lines to standard error, and aborts the process when a required condition fails.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine
{

void WriteLogLine(std::string_view severity, std::string_view text)
{
    // Put together first, so that the line goes out in a single write.
    const std::string line = fmt::format("{}{}{}", severity, text, text.ends_with('\n') ? "" : "\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Require(bool condition, std::string_view expectation)
{
    if (condition)
        return;
    WriteLogLine("fatal: ", expectation);
    std::abort();
}

} // namespace engine
