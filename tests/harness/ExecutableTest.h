#pragma once

#include "harness/GameTest.h"
#include "harness/Process.h"

#include <nlohmann/json.hpp>

namespace pellmoor
{

// Runs the real executable on a copy of the game's content.
class ExecutableTest : public testing::Test, public GameFolder
{
protected:
    ExecutableTest()
    {
        std::filesystem::copy(PELLMOOR_GAME_DIRECTORY "/Content", Path("Content"),
                              std::filesystem::copy_options::recursive);
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            unsetenv(variable);
    }

    Process& Launch(const std::string& map, TArray<std::string> command = {})
    {
        command.insert(command.begin(), {PELLMOOR_EXECUTABLE, "--game", Path(), "--map", "/Game/Maps/" + map});
        if (std::ranges::count(command, "--report") == 0)
            command.insert(command.end(), {"--report", Path("report.json")});
        return m_game.emplace(command, Path("log.txt"));
    }

    // Without a report, unless the options ask for one, and from a shell that runs those commands first.
    Process& LaunchAfter(const std::string& commands, const std::string& map, const std::string& options = "")
    {
        const std::string script =
            fmt::format(R"(cd "$1" && {} && exec "$0" --game . --map /Game/Maps/{} {})", commands, map, options);
        return m_game.emplace(TArray<std::string>{"sh", "-c", script, PELLMOOR_EXECUTABLE, Path()}, Path("log.txt"));
    }

    // Headless; gives the report.
    nlohmann::json PlayFor(const std::string& map, int frames)
    {
        EXPECT_EQ(Launch(map, {"--headless", "--frames", std::to_string(frames)}).Wait(), 0) << Log();
        return Report();
    }

    void StopGame() { m_game.reset(); }
    std::string Log() const { return ReadFile("log.txt").value_or(""); }
    nlohmann::json Report() const { return nlohmann::json::parse(ReadFile("report.json").value_or("{}")); }

    // The call that writes the text to DataTracking/file, and the wait for it.
    static std::string Track(const std::string& file, const std::string& text, const std::string& overwrite = "true")
    {
        return fmt::format(R"({{"call": "WriteTextToFile.SaveStringTextToFile", "args": ["", "{}", "{}", {}]}})", file,
                           text, overwrite);
    }

    bool AwaitTracked(const std::string& file, const std::string& text) const
    {
        return Eventually([&] { return ReadFile("DataTracking/" + file) == text; });
    }

    // A map of that name whose one actor has those functions.
    void WriteScriptedMap(const std::string& name, const std::string& functions) const
    {
        WriteBlueprint(name, "Actor", R"("functions": {)" + functions + "}");
        WriteAsset("Maps/" + name, R"({"type": "Map", "actors": [{"name": "A", "class": "/Game/)" + name + R"("}]})");
    }

private:
    std::optional<Process> m_game;
};

} // namespace pellmoor
