#include "engine/runtime/GameLoop.h"

#include "engine/content/AssetLoader.h"
#include "engine/content/Map.h"
#include "engine/content/ObjectFinder.h"
#include "engine/core/Log.h"
#include "engine/core/Posix.h"
#include "engine/object/Module.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Report.h"
#include "engine/runtime/StartUp.h"
#include "engine/window/Display.h"

#include <chrono>
#include <fstream>
#include <limits>
#include <thread>

namespace engine
{
namespace
{

constexpr uint64 kHeadlessFrames = 600;
constexpr float kShortestFrame = 1.0f / 60.0f; // Seconds. Flocks are tuned for this rate.
constexpr float kLongestFrame = 0.1f;          // After a stall the game slows down and does not jump.

class FramePacer
{
public:
    // Waits until the next frame is due, and gives the time since the last one.
    float NextFrame()
    {
        std::this_thread::sleep_until(m_last + std::chrono::ceil<Clock::duration>(Seconds(kShortestFrame)));
        const Clock::time_point now = Clock::now();
        return std::min(Seconds(now - std::exchange(m_last, now)).count(), kLongestFrame);
    }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    Clock::time_point m_last = Clock::now();
};

std::unique_ptr<Display> OpenDisplayUnless(bool headless)
{
    std::unique_ptr<Display> display = headless ? nullptr : Display::Open();
    if (!display && !headless)
        LogInfo("There is no display: running headless.");
    return display;
}

// In a box, when there is a display for it.
void ShowDefaultPropertyMessages(const Display* display, const std::string& title)
{
    if (DefaultPropertyMessages().empty())
        return;

    const std::string text = fmt::format("Default Property warnings and errors:\n{0}", DefaultPropertyMessages());
    if (display)
    {
        CatchQuitSignals(false); // Nothing would look at them until the box is dismissed.
        const bool shown = display->ShowMessageBox(title, text);
        CatchQuitSignals(true);
        if (shown)
            return;
    }
    LogWarning("{}", text);
}

void PlayFrames(Engine& game, const RunOptions& options, bool inWindow)
{
    const uint64 frames = options.frames.value_or(inWindow ? std::numeric_limits<uint64>::max() : kHeadlessFrames);
    FramePacer pacer;
    while (game.FramesPlayed() < frames && !game.WindowWasClosed() && !QuitSignalled())
    {
        const float frameTime = inWindow ? pacer.NextFrame() : kShortestFrame;
        game.Tick(options.step.value_or(frameTime));
    }
    game.FinishRendering();
}

// In place and not by renaming, so that the file may be a pipe or a device.
bool WriteReport(const std::string& text, const std::filesystem::path& path)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (file.fail())
        LogError("{}: the report cannot be written", path.string());
    return !file.fail();
}

bool Play(FName gameName, const RunOptions& options)
{
    const LoadedModule module(gameName);
    Require(module->IsGameModule(), "the game's name is that of a game module");
    PreInitialise(options.gameDirectory);

    const std::unique_ptr<Display> display = OpenDisplayUnless(options.headless);
    ShowDefaultPropertyMessages(options.unattended ? nullptr : display.get(), gameName.Text());

    const UMap& map = LoadAsset<UMap>(options.map);
    Engine game({display.get(), gameName.Text(), options.renderThread});
    map.Populate(game.GetWorld());

    game.GetWorld().BeginPlay();
    PlayFrames(game, options, display != nullptr);
    const bool reported = !options.report || WriteReport(MakeReport(game), *options.report);
    game.GetWorld().EndPlay();
    return reported;
}

} // namespace

bool RunGame(FName gameName, const RunOptions& options)
{
    CatchQuitSignals(true);
    try
    {
        return Play(gameName, options);
    }
    catch (const std::bad_alloc&)
    {
        LogError("out of memory");
    }
    catch (const std::exception& error)
    {
        LogError("{}", error.what());
    }
    return false;
}

} // namespace engine
