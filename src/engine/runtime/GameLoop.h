#pragma once

#include "engine/core/Name.h"

#include <filesystem>
#include <optional>

namespace engine
{

struct RunOptions
{
    std::filesystem::path gameDirectory;
    std::string map;
    bool headless = false;
    bool unattended = false;
    bool renderThread = true;
    std::optional<uint64> frames; // None: 600 when headless, and in a window until it is closed.
    std::optional<float> step;    // Seconds. None: 1/60 when headless, and in a window the measured time.
    std::optional<std::filesystem::path> report;
};

// The whole life of the process: starts the engine and the game's module, plays one map and ends in order.
// False, with the reason in the log, when the map cannot be played or the report cannot be written.
bool RunGame(FName gameName, const RunOptions& options);

} // namespace engine
