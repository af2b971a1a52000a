#pragma once

#include "engine/core/GlSurface.h"
#include "engine/core/VideoMode.h"

#include <chrono>

struct SDL_Window;

namespace engine
{

class Display;

// The game's window. The GlSurface side is for the thread that renders, the rest for the game thread.
class GameWindow final : public GlSurface
{
public:
    // Throws std::runtime_error when the display has no OpenGL 3.3.
    GameWindow(const Display& display, const std::string& title, const VideoMode& videoMode);
    ~GameWindow() override;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Asks for a size, limited to the display's, and a mode; the window manager has the last word. Asking for what is
    // in force does nothing. The size must be positive.
    void Request(const VideoMode& videoMode);

    void PumpEvents();

    // By its close button or by Escape.
    bool WasClosed() const { return m_closed; }
    bool HasFocus() const;

    // Pixels. The two differ only in full screen, where a picture of the requested size is scaled to the display.
    IntPoint Size() const;
    IntPoint PictureSize() const;

    void AcquireContext() override;
    void ReleaseContext() override;
    void Present() override;

private:
    bool IsFullScreen() const;
    void ResizeAsRequested();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    VideoMode m_requested;
    std::chrono::steady_clock::time_point m_settledAt; // After the last change of mode.
    bool m_closed = false;
};

} // namespace engine
