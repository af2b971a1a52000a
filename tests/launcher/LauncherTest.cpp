/*
 * Runs the executable from outside and judges it by its exit code, its log and the report it
 * leaves. The tests write the assets they need into the game folder, launch, wait, and read the
 * files back. A new launch ends the previous process first and empties log.txt, but report.json
 * stays until a run replaces it.
 */
#include "harness/ExecutableTest.h"

#include <csignal>

namespace pellmoor
{

using LauncherTest = ExecutableTest;

TEST_F(LauncherTest, TheExitCodeSaysWhatWentWrong)
{
    WriteAsset("Maps/Cave",
               R"({"type": "Map", "actors": [{"name": "A", "class": "Ooze", "properties": {"m_sped": 1}}]})");
    // Code 1 stands for content or a report that failed, 2 for an option that was refused.
    // /dev/full can be opened but fails on writing, so it tests a later failure than the missing
    // folder Nowhere does. Rows with their own --report keep Launch from adding the usual one.
    const std::tuple<std::string, TArray<std::string>, int, std::string> cases[] = {
        {"Cave", {}, 1, "Content/Maps/Cave.uasset: actors[0].properties.m_sped: no such property"},
        {"Gone", {}, 1, "Gone.uasset: no such file for /Game/Maps/Gone in the game directory " + Path().string()},
        {"Focus", {"--report", Path("Nowhere/report.json")}, 1, "the report cannot be written"},
        {"Focus", {"--report", "/dev/full"}, 1, "the report cannot be written"},
        {"Focus", {"--help"}, 0, "--no-render-thread"},
        {"Focus", {"--fast"}, 2, "--fast"},
        {"Focus", {"--frames", "-1"}, 2, "--frames"},
        {"Focus", {"--frames", "1.5"}, 2, "--frames"},
        {"Focus", {"--step", "0"}, 2, "--step"},
        {"Focus", {"--step", "nan"}, 2, "--step"},
    };
    for (const auto& [map, options, exitCode, message] : cases)
    {
        EXPECT_EQ(Launch(map, options).Wait(), exitCode) << message;
        EXPECT_THAT(Log(), HasSubstr(message));
        EXPECT_FALSE(ReadFile("report.json"));
    }
}

TEST_F(LauncherTest, RunningOutOfMemoryEndsWithAMessageAndKeepsAnEarlierReport)
{
    if (PELLMOOR_SANITIZED)
        GTEST_SKIP() << "A sanitizer cannot start under a limit on memory.";

    // In the one map the target is first needed at begin play, in the other for the report.
    WriteAsset("Huge", R"({"type": "TextureRenderTarget2D", "size": [4096, 4096]})");
    // The target has 4096 * 4096 = 16,777,216 texels, while the shell below limits the address
    // space to 250000 KiB, about 244 MiB.
    WriteBlueprint("Blueprints/Pond", "Ooze", R"("properties": {"m_height0": "/Game/Huge"})");
    WriteAsset("Maps/Pond", R"({"type": "Map", "actors": [{"name": "A", "class": "/Game/Blueprints/Pond"}]})");
    WriteFile("report.json", "earlier");
    // With the huge frame count, a run that played on after the failure would still be going when
    // Wait gives up and returns -1.
    const std::pair<const char*, std::string> cases[] = {{"Pond", "--frames 0"},
                                                         {"Pond", "--frames 999999999999"},
                                                         {"Pond", "--no-render-thread"},
                                                         {"Focus", "--report report.json"},
                                                         {"Focus", "--report report.json --no-render-thread"}};
    for (const auto& [map, options] : cases)
    {
        EXPECT_EQ(LaunchAfter("ulimit -v 250000", map, "--headless " + options).Wait(), 1) << options;
        EXPECT_EQ(Log(), "error: out of memory\n");
        EXPECT_EQ(ReadFile("report.json"), "earlier");
    }
}

TEST_F(LauncherTest, ALogThatNobodyReadsDoesNoHarmButALostReportIsAFailure)
{
    // Opening the pipe for both reading and writing does not block; closing descriptor 3 then
    // leaves stderr on a pipe without a reader.
    EXPECT_EQ(LaunchAfter("mkfifo pipe && exec 3<>pipe 2>pipe 3<&-", "Focus").Wait(), 0);
    // Standard output, where the report is to go, is closed before the game starts.
    EXPECT_EQ(LaunchAfter("exec >&-", "Focus", "--report /proc/self/fd/1").Wait(), 1);
}

TEST_F(LauncherTest, GoesHeadlessWhereNobodyCouldSeeAWindow)
{
    for (const char* driver : {"", "offscreen", "x11"})
    {
        // The child inherits this. The fixture has unset DISPLAY and WAYLAND_DISPLAY, so even x11
        // has no server to reach.
        setenv("SDL_VIDEODRIVER", driver, 1);
        EXPECT_EQ(Launch("Focus").Wait(), 0) << Log();
        EXPECT_EQ(Log(), "There is no display: running headless.\n");
        EXPECT_EQ(Report()["frames"], 600);
    }
}

TEST_F(LauncherTest, LogsTheStartUpMessagesOnceWhenUnattended)
{
    WriteFile("Content/Blueprints/Notes.txt", "");
    PlayFor("Showcase", 0);
    // Exactly one: a missing message and a repeated one both fail.
    EXPECT_EQ(Occurrences(Log(), "Default Property warnings and errors:\n"
                                 "CDO Constructor (MainGameMode): Failed to find /Game/Blueprints/Notes.txt\n"),
              1U);
}

TEST_F(LauncherTest, SignalsEndPlayInOrder)
{
    // Both events overwrite the same file, so its text tells how far the run has come.
    WriteScriptedMap("Endless", fmt::format(R"("ReceiveBeginPlay": [{}], "ReceiveEndPlay": [{}])",
                                            Track("State", "playing"), Track("State", "ended")));
    for (const int signal : {SIGINT, SIGTERM})
    {
        Process& game = Launch("Endless", {"--headless", "--frames", "999999999999"});
        // In the second round the file still says "ended" from the first, so this waits for the
        // new process to write. A signal sent sooner could arrive before play has begun.
        ASSERT_TRUE(AwaitTracked("State", "playing"));
        game.Signal(signal);
        // A process killed by the signal itself would give 128 + 2 = 130 or 128 + 15 = 143.
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_EQ(ReadFile("DataTracking/State"), "ended");
        EXPECT_TRUE(Report().contains("actors"));
    }
}

TEST_F(LauncherTest, TheReportHasItsFormat)
{
    WriteMesh("Triangle");
    WriteAsset("Painted", R"({"type": "TextureRenderTarget2D", "size": [2, 2], "fill": [0.5, 2, -1, 1]})");
    // No actor uses this blueprint, yet its target is expected in the report, with 2 and -1
    // unclamped.
    WriteBlueprint("Blueprints/Unplaced", "Ooze", R"("properties": {"m_height0": "/Game/Painted"})");
    WriteBlueprint("Ball", "Actor", R"("components": [{"name": "Body", "class": "SphereComponent"},
        {"name": "Mesh", "class": "StaticMeshComponent",
         "properties": {"StaticMesh": "/Game/Triangle", "RelativeLocation": [0, 0, 1]}},
        {"name": "Follower", "class": "SplineFollower"}])");
    WriteAsset("Maps/Small", R"({"type": "Map", "worldSettings": {"class": "GameSettings"},
        "actors": [{"name": "ooze", "class": "/Game/Ball", "location": [0.1, 2, 3], "scale": [1, 1, 2]}]})");

    // Mesh is at z = 5 because its relative 1 is scaled by the actor's 2 and added to 3. The long
    // form of 0.1 is the nearest float written out as a double.
    EXPECT_EQ(PlayFor("Small", 2), nlohmann::json::parse(R"({
        "frames": 2, "r.SetRes": "1280x720w", "messages": ["Started Game Settings"],
        "renderTargets": {"/Game/Painted": [0.5, 2, -1, 1]},
        "actors": [
          {"name": "WorldSettings", "class": "GameSettings",
           "location": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1], "components": []},
          {"name": "GameMode", "class": "GameMode",
           "location": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1], "components": []},
          {"name": "ooze", "class": "Ball",
           "location": [0.10000000149011612, 2, 3], "rotation": [0, 0, 0], "scale": [1, 1, 2], "components": [
            {"name": "Body", "class": "SphereComponent",
             "location": [0.10000000149011612, 2, 3], "rotation": [0, 0, 0], "velocity": [0, 0, 0]},
            {"name": "Mesh", "class": "StaticMeshComponent",
             "location": [0.10000000149011612, 2, 5], "rotation": [0, 0, 0], "mesh": "/Game/Triangle"},
            {"name": "Follower", "class": "SplineFollower"}]}]})"));
}

} // namespace pellmoor
