#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// The numbers are stored in the user settings.
enum class EWindowMode
{
    Fullscreen = 0,         // Covers the display with a picture of the requested size, scaled to fit.
    WindowedFullscreen = 1, // Covers the display with a picture of the display's size.
    Windowed = 2,
};

struct VideoMode
{
    IntPoint size{1280, 720}; // Pixels.
    EWindowMode mode = EWindowMode::Windowed;

    bool HasArea() const { return size.x > 0 && size.y > 0; }
};

// The form that "r.SetRes" takes: "1600x900w", with the suffix "f" or "wf" for the two kinds of full screen.
std::string FormatVideoMode(const VideoMode& videoMode);
std::optional<VideoMode> ParseVideoMode(const std::string& text);

} // namespace engine
