/*
 * Converts a video mode to text and back through one table of suffixes, whose order must follow
 * the numbers of EWindowMode.
 */
#include "engine/core/VideoMode.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <sstream>

namespace engine
{

// Indexed by EWindowMode.
constexpr std::array<std::string_view, 3> kModeSuffixes = {"f", "wf", "w"};

std::string FormatVideoMode(const VideoMode& videoMode)
{
    const std::string_view suffix = kModeSuffixes.at(static_cast<size_t>(videoMode.mode));
    return fmt::format("{}x{}{}", videoMode.size.x, videoMode.size.y, suffix);
}

std::optional<VideoMode> ParseVideoMode(const std::string& text)
{
    IntPoint size{0};
    char by = 0;
    std::string suffix;
    // A failed step turns the later ones into no-ops, so "1600" leaves the separator 0 and is
    // refused below, as is "1600x900", whose empty suffix matches no entry. Sizes of zero or less
    // still parse; HasArea tells them apart.
    std::istringstream(text) >> size.x >> by >> size.y >> suffix;

    const auto mode = std::ranges::find(kModeSuffixes, suffix);
    if (by != 'x' || mode == kModeSuffixes.end())
        return std::nullopt;
    return VideoMode{size, static_cast<EWindowMode>(mode - kModeSuffixes.begin())};
}

} // namespace engine
