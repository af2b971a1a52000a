#include "harness/ExecutableTest.h"

#include <regex>

namespace pellmoor
{

// The real game on a desktop of its own: an X server that draws into a file, and a window manager.
class WindowTest : public ExecutableTest
{
protected:
    static constexpr IntPoint kScreen{1400, 800};

    ~WindowTest() override { StopGame(); }

    void SetUp() override
    {
        const TArray<std::string> command = {"Xvfb",     "-displayfd", "1",
                                             "-noreset", "-fbdir",     Path(),
                                             "-screen",  "0",          fmt::format("{}x{}x24", kScreen.x, kScreen.y)};
        m_server.emplace(command, Path("server.txt"));

        std::string output;
        std::smatch number;
        ASSERT_TRUE(Eventually([&] {
            output = ReadFile("server.txt").value_or("");
            return std::regex_search(output, number, std::regex(R"((?:^|\n)(\d+)\n)"));
        })) << output;
        setenv("DISPLAY", (':' + number.str(1)).c_str(), 1);
        setenv("XDG_CACHE_HOME", Path().c_str(), 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1); // The X and OpenGL libraries keep what they allocate.

        // The first synthetic key switches the server's keyboard, which can cost a window manager the next shortcut.
        Xdotool({"key", "shift"});
        m_manager.emplace(
            TArray<std::string>{"openbox", "--sm-disable", "--startup", "touch '" + Path("ready").string() + "'"},
            Path("manager.txt"));
        ASSERT_TRUE(Eventually([&] { return ReadFile("ready").has_value(); }));
    }

    // Its output; nothing when it fails, as it does when a window goes away under its eyes.
    std::string Xdotool(TArray<std::string> command) const
    {
        command.insert(command.begin(), "xdotool");
        const bool succeeded = Process(command, Path("xdotool.txt")).Wait() == 0;
        return succeeded ? ReadFile("xdotool.txt").value_or("") : "";
    }

    // Waits for one that is not the given one.
    std::string AwaitWindow(const std::string& besides = "") const
    {
        std::string id;
        EXPECT_TRUE(Eventually([&] {
            std::istringstream ids(Xdotool({"search", "--onlyvisible", "--name", "^Pellmoor$"}));
            while (ids >> id)
            {
                if (id != besides && id.find_first_not_of("0123456789") == std::string::npos)
                    return true;
            }
            return false;
        })) << Log();
        return id;
    }

    testing::AssertionResult AwaitSize(const std::string& window, IntPoint size) const
    {
        std::string geometry;
        return testing::AssertionResult(Eventually([&] {
                   geometry = Xdotool({"getwindowgeometry", window});
                   return geometry.find(fmt::format("Geometry: {}x{}\n", size.x, size.y)) != std::string::npos;
               }))
               << geometry << Log();
    }

    // So that what is seen next is more than a passing state. The map must track "Frame" on every tick.
    void AwaitFrames(int count) const
    {
        while (count-- > 0)
        {
            std::filesystem::remove(Path("DataTracking/Frame"));
            ASSERT_TRUE(AwaitTracked("Frame", "played")) << Log();
        }
    }

    // A second game, whose window takes the focus for as long as it runs.
    Process OpenRival() const
    {
        return Process({PELLMOOR_EXECUTABLE, "--game", Path(), "--map", "/Game/Maps/Follower"}, Path("rival.txt"));
    }

    // How many pixels of the screen, to the right of a corner and below it, pass the test. The server's file ends with
    // them: blue, green, red and a spare byte.
    int CountPixels(const std::function<bool(int r, int g, int b)>& test, IntPoint corner = {0, 0}) const
    {
        const std::string file = ReadFile("Xvfb_screen0").value();
        const char* pixels = file.data() + file.size() - 4 * kScreen.x * kScreen.y;
        int count = 0;
        for (int y = corner.y; y < kScreen.y; ++y)
        {
            for (int x = corner.x; x < kScreen.x; ++x)
            {
                const char* pixel = pixels + 4 * (y * kScreen.x + x);
                count += test(uint8(pixel[2]), uint8(pixel[1]), uint8(pixel[0])) ? 1 : 0;
            }
        }
        return count;
    }

    void ExpectEscapeEnds(Process& game, const std::string& window) const
    {
        Xdotool({"windowactivate", "--sync", window, "key", "Escape"});
        EXPECT_EQ(game.Wait(), 0) << Log();
    }

private:
    std::optional<Process> m_server;
    std::optional<Process> m_manager;
};

TEST_F(WindowTest, ShowsMeshesAndMessagesWithOrWithoutARenderingThread)
{
    WriteMesh("Red", "[1, 0, 0]");
    WriteMesh("Magenta", "[1, 0, 1]");
    WriteAsset("Painted", R"({"type": "TextureRenderTarget2D", "size": [2, 2], "fill": [0.3, 2, -1, 1]})");
    WriteBlueprint("Blueprints/Unplaced", "Ooze", R"("properties": {"m_height0": "/Game/Painted"})");

    // The camera looks along (0.6, 0.8, 0), and each triangle is turned to face it.
    const auto shown = [](const std::string& name, const std::string& mesh, const std::string& placement) {
        return fmt::format(R"({{"name": "{}", "class": "Actor", "rotation": [0, 53.13, 0], {}, "components": [
            {{"name": "M", "class": "StaticMeshComponent", "properties": {{"StaticMesh": "/Game/{}"}}}}]}},)",
                           name, placement, mesh);
    };
    WriteAsset("Maps/Picture",
               R"({"type": "Map", "worldSettings": {"class": "GameSettings"},
                   "camera": {"location": [100, -200, 50], "rotation": [0, 53.13, 0]}, "actors": [)" +
                   shown("Ahead", "Red", R"("location": [400, 200, 50])") +
                   shown("Behind", "Magenta", R"("location": [640, 520, 50])") +
                   shown("LowerRight", "Red", R"("location": [300, 900, -250], "scale": [1, 2, 1])") +
                   R"({"name": "Ooze", "class": "Ooze", "properties": {"m_height0": "/Game/Targets/Height0"}}]})");

    for (const bool threaded : {true, false})
    {
        const auto red = [](int r, int g, int b) { return r > 100 && g == 0 && b == 0; };
        ASSERT_TRUE(Eventually([&] { return CountPixels(red) == 0; }));
        Process& game = Launch("Picture", {threaded ? "--unattended" : "--no-render-thread", "--step", "0.00001"});

        // The picture is 720 pixels high for 55 degrees. So a triangle of 200 by 200 at a distance of 500 covers 38,260
        // pixels, and one of 400 by 200 at 1,000 half as many.
        EXPECT_TRUE(Eventually([&] { return std::abs(CountPixels(red) - 57390) < 800; })) << CountPixels(red) << Log();
        EXPECT_GT(CountPixels(red, {845, 480}), 18000);
        EXPECT_EQ(game.HasThread("Rendering"), threaded);
        EXPECT_TRUE(Eventually(
            [&] { return CountPixels([](int r, int g, int b) { return r == 0 && g == 255 && b == 0; }) > 100; }));
        EXPECT_EQ(CountPixels([](int r, int g, int b) { return r > 100 && g == 0 && b > 100; }), 0) << "it is behind";

        ExpectEscapeEnds(game, AwaitWindow());
        EXPECT_EQ(Log(), "");
        EXPECT_EQ(Report()["renderTargets"],
                  nlohmann::json({{"/Game/Painted", {0.3f, 2, -1, 1}}, {"/Game/Targets/Height0", {0, 0, 0, 0}}}));
    }
}

TEST_F(WindowTest, ARequestResizesTheWindowWithinReason)
{
    const std::pair<const char*, IntPoint> cases[] = {
        {"640, 400", {640, 400}}, {"99999, 300", {kScreen.x, 300}}, {"0, 0", {1280, 720}}};
    for (const auto& [request, size] : cases)
    {
        WriteScriptedMap("Resize", fmt::format(R"("ReceiveTick": [{}], "ReceiveBeginPlay": [
            {{"call": "SettingsLibrary.SetResolution", "args": [200, 200]}},
            {{"call": "SettingsLibrary.SetResolution", "args": [{}]}}])",
                                               Track("Frame", "played"), request));
        Process& game = Launch("Resize");
        const std::string window = AwaitWindow();
        AwaitFrames(5);
        EXPECT_TRUE(AwaitSize(window, size));
        Xdotool({"windowactivate", "--sync", window, "key", "alt+F4"}); // The window manager's way to close it.
        EXPECT_EQ(game.Wait(), 0);
    }
    EXPECT_THAT(Log(), HasSubstr(R"("0x0w" is not applied)"));
}

TEST_F(WindowTest, GoesToFullScreenAndBackToTheRequestedSize)
{
    // The game is in full screen while it can write a certain file, so the test switches by making that read-only.
    WriteScriptedMap("Switch", fmt::format(R"(
        "ReceiveBeginPlay": [{{"call": "SettingsLibrary.SetResolution", "args": [700, 500]}}],
        "ReceiveTick": [{}, {{"call": "SettingsLibrary.SetFullScreen", "args": [{}]}}])",
                                           Track("Frame", "played"), Track("Switch", "")));
    Process& game = Launch("Switch");
    const std::string window = AwaitWindow();
    for (const bool fullScreen : {true, false, true, false})
    {
        using std::filesystem::perms;
        ASSERT_TRUE(AwaitTracked("Switch", ""));
        ASSERT_TRUE(Eventually([&] { // Again, should the game have replaced the file at that very moment.
            std::filesystem::permissions(Path("DataTracking/Switch"),
                                         fullScreen ? perms::owner_all : perms::owner_read);
            AwaitFrames(3);
            const perms now = std::filesystem::status(Path("DataTracking/Switch")).permissions();
            return (now == perms::owner_all) == fullScreen;
        }));
        EXPECT_TRUE(AwaitSize(window, fullScreen ? kScreen : IntPoint(700, 500)));
    }
    ExpectEscapeEnds(game, window);
}

TEST_F(WindowTest, OneRequestIsEnoughToLeaveFullScreen)
{
    WriteFile("Saved/Config/GameUserSettings.json", R"({"FullscreenMode": 0})");

    // Before its request the game logs more than a pipe holds, so a pipe keeps it waiting until that is read.
    WriteScriptedMap("Leave", fmt::format(R"("ReceiveTick": [{}], "ReceiveBeginPlay": [
        {{"call": "Missing", "on": "{}"}}, {{"call": "SettingsLibrary.SetResolution", "args": [700, 500]}}])",
                                          Track("Frame", "played"), std::string(1 << 20, 'x')));
    LaunchAfter("mkfifo pipe && exec 2<>pipe", "Leave");
    ASSERT_TRUE(AwaitSize(AwaitWindow(), kScreen));
    const Process reader({"cat", Path("pipe")}, "/dev/null");
    AwaitFrames(30);
    EXPECT_TRUE(AwaitSize(AwaitWindow(), {700, 500}));

    // And at once, while the window manager is still on its way into full screen.
    LaunchAfter("exec 2>/dev/null", "Leave");
    AwaitFrames(30);
    EXPECT_TRUE(AwaitSize(AwaitWindow(), {700, 500}));
}

TEST_F(WindowTest, KnowsWhenItLosesAndRegainsTheFocus)
{
    // Each tick overwrites the file only while the game is out of focus.
    const std::string outOfFocus = R"({"call": "InterruptionHandler.IsOutOfFocus", "args": ["player"]})";
    WriteScriptedMap("Watch", fmt::format(R"("ReceiveTick": [{}, {}])", Track("Focus", "lost", outOfFocus),
                                          Track("Frame", "played")));
    const auto hasFocus = [this] {
        WriteFile("DataTracking/Focus", "held");
        AwaitFrames(3);
        return ReadFile("DataTracking/Focus") == "held";
    };

    Launch("Watch");
    const std::string window = AwaitWindow();
    EXPECT_TRUE(Eventually(hasFocus));

    const Process rival = OpenRival();
    Xdotool({"windowactivate", "--sync", AwaitWindow(window)});
    EXPECT_TRUE(Eventually(std::not_fn(hasFocus)));

    EXPECT_TRUE(Eventually([&] {
        Xdotool({"windowactivate", window});
        return hasFocus();
    }));
}

TEST_F(WindowTest, TheStartUpBoxWaitsToBeDismissed)
{
    WriteFile("Content/Blueprints/Notes.txt", "");
    EXPECT_EQ(Launch("Focus", {"--frames", "1", "--unattended"}).Wait(), 0);
    EXPECT_THAT(Log(), HasSubstr("Default Property warnings and errors:"));

    Process& game = Launch("Focus", {"--frames", "1"});
    ASSERT_TRUE(Eventually([&] { return Xdotool({"getactivewindow", "getwindowname"}) == "Pellmoor\n"; })) << Log();
    EXPECT_FALSE(game.HasEnded());
    ASSERT_TRUE(Eventually([&] {
        Xdotool({"key", "Return"});
        return game.HasEnded();
    }));
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(Occurrences(Log(), "Default Property"), 0U);
}

TEST_F(WindowTest, TheDisplayDoesNotTakeThePlaceOfAClosedLog)
{
    WriteScriptedMap("Warns", R"("ReceiveTick": [{"call": "Missing"}])");
    for (const char* closing : {"exec 2>&-", "exec <&- >&- 2>&-"})
        EXPECT_EQ(LaunchAfter(closing, "Warns", "--frames 5").Wait(), 0) << closing;
}

TEST_F(WindowTest, ADisplayWithoutOpenGlPointsToHeadless)
{
    setenv("MESA_GL_VERSION_OVERRIDE", "2.1", 1);
    EXPECT_EQ(Launch("Focus").Wait(), 1);
    EXPECT_THAT(Log(), HasSubstr("--headless"));
}

} // namespace pellmoor
