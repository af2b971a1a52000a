/*
 * Ties settings, window, renderer and world into one frame loop. The constructor builds them in
 * the order in which they need each other. Tick applies a pending resolution, handles window
 * events, ages the messages, advances the world and, with a window, hands a snapshot to the
 * renderer. The renderer's Flush is where the game waits for rendering and where a command's
 * failure surfaces.
 */
#include "engine/runtime/Engine.h"

#include "engine/core/Log.h"
#include "engine/object/Class.h"
#include "engine/render/GlDevice.h"
#include "engine/render/MemoryDevice.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/SnapshotCapture.h"
#include "engine/window/GameWindow.h"

namespace engine
{

Engine::Engine(const EngineOptions& options)
    : m_resolution("r.SetRes", std::bind_front(&Engine::ApplyResolution, this)),
      m_userSettings(UGameUserSettings::Load()), m_viewportClient(CreateObject<UGameViewportClient>()),
      m_localPlayer(CreateObject<ULocalPlayer>()), m_world(m_localPlayer.get())
{
    Require(GlobalEngine == nullptr, "one engine exists at a time");
    const VideoMode saved = m_userSettings->GetVideoMode();
    m_resolution.Set(FormatVideoMode(saved));
    m_localPlayer->ViewportClient = m_viewportClient.get();

    if (options.display)
    {
        m_window =
            std::make_unique<GameWindow>(*options.display, options.windowTitle, saved.HasArea() ? saved : VideoMode());
        m_viewportClient->ClientViewport = this;
    }
    // Called within the Renderer's constructor, on the thread that renders, so m_window must be
    // set by now.
    const auto createDevice = [this]() -> std::unique_ptr<RenderCommandList> {
        return m_window ? CreateGlDevice(*m_window) : std::make_unique<MemoryDevice>();
    };
    m_renderer = std::make_unique<Renderer>(createDevice, options.renderThread);
    if (m_window)
        m_window->PumpEvents(); // So that begin play already knows about the focus.
    GlobalEngine = this;
}

Engine::~Engine()
{
    // The members then end in reverse order of declaration: the world first, and the renderer,
    // which still runs its last commands, before the window.
    GlobalEngine = nullptr;
}

void Engine::Tick(float deltaSeconds)
{
    m_resolution.RunHandlerIfSet();
    if (m_window)
        m_window->PumpEvents();
    m_messages.Age(deltaSeconds);
    m_world.Tick(deltaSeconds);
    if (m_window)
        Draw();
    else
        FinishRendering(); // So that a failure ends a long run now and not after it.
    ++m_framesPlayed;
}

void Engine::FinishRendering()
{
    m_renderer->Flush();
}

bool Engine::WindowWasClosed() const
{
    return m_window && m_window->WasClosed();
}

LinearColor Engine::ReadFirstTexel(const TextureRef& texture)
{
    LinearColor texel;
    // The command writes to a local by reference, which holds because Flush empties the queue
    // before it returns or throws. If an earlier command failed, this one is dropped, but then
    // Flush throws and the unset texel is not returned.
    m_renderer->Enqueue([texture, &texel] {
        ImmediateCommandList().TransitionToWritable(texture);
        texel = ImmediateCommandList().ReadFirstTexel(texture);
    });
    m_renderer->Flush();
    return texel;
}

bool Engine::ViewportIsForeground() const
{
    // Needs a window; the constructor sets ClientViewport only when there is one.
    return m_window->HasFocus();
}

void Engine::ApplyResolution(const ConsoleVariable& variable)
{
    const std::optional<VideoMode> requested = ParseVideoMode(variable.Get());
    if (!requested || !requested->HasArea())
    {
        LogWarning("{}: \"{}\" is not applied: width and height must be positive", variable.Name(), variable.Get());
    }
    else if (m_window)
    {
        m_renderer->Flush(); // The last picture is still being drawn for the old size.
        m_window->Request(*requested);
    }
}

void Engine::Draw()
{
    Snapshot snapshot = CaptureSnapshot(m_world, m_messages);
    snapshot.pictureSize = m_window->PictureSize();
    snapshot.windowSize = m_window->Size();

    m_renderer->Flush(); // The game runs at most one frame ahead of the picture.
    m_renderer->Enqueue([frame = std::move(snapshot)] { ImmediateCommandList().DrawFrame(frame); });
}

void RequestDisplayResolution(int32 width, int32 height, EWindowMode mode)
{
    // Needs a live engine. A size such as 0 by 720 is accepted here and refused by ApplyResolution
    // at the next Tick.
    GlobalEngine->ResolutionVariable().Set(FormatVideoMode({{width, height}, mode}));
}

} // namespace engine
