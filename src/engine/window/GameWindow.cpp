#include "engine/window/GameWindow.h"

#include <SDL.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#include <stdexcept>

namespace engine
{
namespace
{

// Long enough for a busy window manager, too short to fight a player who drags the frame.
constexpr std::chrono::seconds kSettlingTime(1);

std::runtime_error NoOpenGl()
{
    return std::runtime_error(fmt::format(
        "no window with OpenGL 3.3 can be opened on this display ({}); --headless runs without one", SDL_GetError()));
}

IntPoint LimitToDisplay(IntPoint size, int display)
{
    SDL_Rect bounds{};
    return SDL_GetDisplayBounds(display, &bounds) == 0 ? glm::min(size, IntPoint(bounds.w, bounds.h)) : size;
}

} // namespace

GameWindow::GameWindow(const Display& /*display*/, const std::string& title, const VideoMode& videoMode)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The picture is drawn elsewhere and only copied here.

    const IntPoint size = LimitToDisplay(videoMode.size, 0);
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (!m_context)
    {
        const std::runtime_error error = NoOpenGl();
        SDL_DestroyWindow(m_window);
        throw std::runtime_error(error);
    }
    ReleaseContext();
    Request(videoMode);
}

GameWindow::~GameWindow()
{
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
}

void GameWindow::Request(const VideoMode& videoMode)
{
    m_requested = {LimitToDisplay(videoMode.size, SDL_GetWindowDisplayIndex(m_window)), videoMode.mode};

    // The display keeps its own mode in full screen: switching it is slow, and rearranges the rest of the desktop.
    const bool fullScreen = m_requested.mode != EWindowMode::Windowed;
    if (fullScreen != IsFullScreen())
    {
        SDL_SetWindowFullscreen(m_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        m_settledAt = std::chrono::steady_clock::now() + kSettlingTime;
    }
    if (!fullScreen)
        ResizeAsRequested();
}

void GameWindow::ResizeAsRequested()
{
    IntPoint size{0};
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    if (size == m_requested.size)
        return;
    SDL_RestoreWindow(m_window); // A maximised window keeps its size.
    SDL_SetWindowSize(m_window, m_requested.size.x, m_requested.size.y);
}

void GameWindow::PumpEvents()
{
    bool resized = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
    {
        m_closed |= event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE);
        resized |= event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    }

    // On the way out of full screen the window manager puts back a size of its own, sometimes after the request.
    if (resized && m_requested.mode == EWindowMode::Windowed && std::chrono::steady_clock::now() < m_settledAt)
        ResizeAsRequested();
}

bool GameWindow::HasFocus() const
{
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

bool GameWindow::IsFullScreen() const
{
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

IntPoint GameWindow::Size() const
{
    IntPoint size{0};
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return glm::max(size, 1);
}

IntPoint GameWindow::PictureSize() const
{
    return IsFullScreen() && m_requested.mode == EWindowMode::Fullscreen ? m_requested.size : Size();
}

void GameWindow::AcquireContext()
{
    if (SDL_GL_MakeCurrent(m_window, m_context) != 0)
        throw NoOpenGl();
    SDL_GL_SetSwapInterval(1); // Against tearing, where the driver can; the game loop keeps its own pace.
}

void GameWindow::ReleaseContext()
{
    SDL_GL_MakeCurrent(m_window, nullptr);
}

void GameWindow::Present()
{
    SDL_GL_SwapWindow(m_window);
}

} // namespace engine
