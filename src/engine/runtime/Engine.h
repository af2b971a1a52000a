#pragma once

#include "engine/core/ConsoleVariable.h"
#include "engine/render/RenderResource.h"
#include "engine/runtime/GameUserSettings.h"
#include "engine/runtime/OnScreenMessages.h"
#include "engine/scene/World.h"

namespace engine
{

class Display;
class GameWindow;
class Renderer;

struct EngineOptions
{
    const Display* display = nullptr; // None for a headless run.
    std::string windowTitle;
    bool renderThread = true;
};

// The running game: one world, and the window and renderer that show it. It is GlobalEngine for as long as it exists.
class Engine final : private Viewport
{
public:
    // After PreInitialise. Requests the saved video mode. Throws std::runtime_error when the window cannot be opened.
    explicit Engine(const EngineOptions& options);
    ~Engine() override;

    World& GetWorld() { return m_world; }

    // One frame: the handler of "r.SetRes", the window's events, the world, the picture.
    // Throws what an earlier render command threw.
    void Tick(float deltaSeconds);

    // Waits for the commands that are queued, and throws what one of them threw.
    void FinishRendering();

    uint64 FramesPlayed() const { return m_framesPlayed; }
    bool WindowWasClosed() const;

    UGameUserSettings* GetGameUserSettings() { return m_userSettings.get(); }

    // "r.SetRes", the only way to another size or window mode.
    ConsoleVariable& ResolutionVariable() { return m_resolution; }

    // A line of its own, on top of the earlier ones. Compiles to nothing in the final release.
    void OnScreenDebugMessage(float seconds, Color color, FStringView text)
    {
        if constexpr (!PELLMOOR_FINAL_RELEASE)
            m_messages.Add({static_cast<double>(seconds), color, FString(text)});
    }

    const OnScreenMessages& Messages() const { return m_messages; }

    // Finishes rendering first.
    LinearColor ReadFirstTexel(const TextureRef& texture);

private:
    bool ViewportIsForeground() const override;
    void ApplyResolution(const ConsoleVariable& variable);
    void Draw();

    ConsoleVariable m_resolution;
    OnScreenMessages m_messages;
    std::unique_ptr<UGameUserSettings> m_userSettings;
    std::unique_ptr<GameWindow> m_window; // Before the renderer, which draws into it to the last.
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<UGameViewportClient> m_viewportClient;
    std::unique_ptr<ULocalPlayer> m_localPlayer;
    World m_world;
    uint64 m_framesPlayed = 0;
};

// None during start-up, while default objects are constructed.
inline Engine* GlobalEngine = nullptr;

// Sets "r.SetRes" of GlobalEngine, unchecked. The last request of a frame is applied at the start of the next.
void RequestDisplayResolution(int32 width, int32 height, EWindowMode mode);

} // namespace engine
