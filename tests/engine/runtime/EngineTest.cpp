/*
 * Plays the game with a settings file and checks which video mode it asks for, then what becomes
 * of damaged files, failed saves and bad resolution requests. A further call of Play stands for a
 * restart. The list of on-screen messages is tested by itself, without a game.
 */
#include "harness/GameTest.h"

namespace pellmoor
{

using EngineTest = GameTest;

constexpr const char* kSettingsFile = "Saved/Config/GameUserSettings.json";

TEST_F(EngineTest, RequestsTheSavedVideoModeAtTheNextStart)
{
    Play();
    EXPECT_EQ(GlobalEngine->ResolutionVariable().Get(), "1280x720w");
    UGameUserSettings& settings = *GlobalEngine->GetGameUserSettings();
    settings.SetScreenResolution({800, 600});
    settings.SetFullscreenMode(EWindowMode::WindowedFullscreen);
    settings.SaveSettings();

    Play();
    EXPECT_EQ(GlobalEngine->ResolutionVariable().Get(), "800x600wf");
}

TEST_F(EngineTest, KeepsADamagedSettingsFileAndUsesTheDefaults)
{
    int number = 0;
    // The last three begin with a good width of 64, yet the mode stays at 1280x720w: a damaged
    // file counts for nothing, not even in its sound parts.
    for (const std::string damaged :
         {"", "[]", R"({"ResolutionSizeX": 64, "Resol)", R"({"ResolutionSizeX": 64, "ResolutionSizeY": "tall"})",
          R"({"ResolutionSizeX": 64, "FullscreenMode": 3})"})
    {
        WriteFile(kSettingsFile, damaged);
        EXPECT_THAT(LogOf([&] { Play(); }), HasSubstr(std::string("warning: ") + kSettingsFile));
        EXPECT_EQ(GlobalEngine->ResolutionVariable().Get(), "1280x720w");
        const std::string suffix = ++number == 1 ? ".damaged" : fmt::format(".damaged{}", number);
        EXPECT_EQ(ReadFile(kSettingsFile + suffix), damaged);
        // Silent, as the damaged file was set aside and the next start no longer meets it.
        EXPECT_EQ(LogOf([&] { Play(); }), "");
    }
}

TEST_F(EngineTest, LogsASaveThatFails)
{
    WriteFile("Saved", "a file where the folder should be");
    Play();
    EXPECT_THAT(LogOf([] { GlobalEngine->GetGameUserSettings()->SaveSettings(); }), HasSubstr("cannot be saved"));
}

TEST_F(EngineTest, OnlyTheLastResolutionRequestOfAFrameIsLookedAt)
{
    Play();
    // This size would earn a warning of its own if it were looked at, so the single line in the
    // log proves that the later request replaced it.
    RequestDisplayResolution(0, 0, EWindowMode::Windowed);
    RequestDisplayResolution(-640, 480, EWindowMode::Fullscreen);
    const std::string log = LogOf([&] { Tick(2); });
    EXPECT_THAT(log, HasSubstr(R"(warning: r.SetRes: "-640x480f" is not applied)"));
    EXPECT_EQ(Occurrences(log, "\n"), 1U);
}

TEST(OnScreenMessagesTest, ComeNewestFirstExpireAndAreBounded)
{
    OnScreenMessages messages;
    messages.Add({5, {}, u"old"});
    messages.Age(3);
    messages.Add({5, {}, u"new"});
    ASSERT_EQ(messages.List().size(), 2U);
    // The old message reaches an age of 3 + 2 = 5 and goes at exactly its limit; the new one has 3
    // left.
    messages.Age(2);
    ASSERT_EQ(messages.List().size(), 1U);
    EXPECT_EQ(messages.List().front().text, u"new");

    for (size_t i = 0; i < OnScreenMessages::kCapacity; ++i)
        messages.Add({5, {}, u"flood"});
    EXPECT_EQ(messages.List().size(), OnScreenMessages::kCapacity);
    // With the newest in front, "flood" at the back means that "new", the oldest, was pushed out.
    EXPECT_EQ(messages.List().back().text, u"flood");
}

} // namespace pellmoor
