#include "engine/window/Display.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace engine
{
namespace
{

// Drivers that accept a window and show it to nobody. SDL falls back to them without a word.
constexpr std::array<std::string_view, 3> kBlindDrivers = {"offscreen", "dummy", "evdev"};

bool IsSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value && *value != '\0';
}

} // namespace

std::unique_ptr<Display> Display::Open()
{
    // Asked first, because the libraries that SDL would try complain on standard error.
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("SDL_VIDEODRIVER"))
        return nullptr;

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // The engine has its own, which headless runs need too.
    std::unique_ptr<Display> display(new Display);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || std::ranges::count(kBlindDrivers, SDL_GetCurrentVideoDriver()) > 0)
        return nullptr;
    return display;
}

Display::~Display()
{
    SDL_Quit();
}

bool Display::ShowMessageBox(const std::string& title, const std::string& text) const
{
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr) == 0;
}

} // namespace engine
