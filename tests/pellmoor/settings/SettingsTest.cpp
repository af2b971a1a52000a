/*
 * Checks how requests for a video mode travel from the settings library, the world settings and a
 * test actor to the engine's resolution variable, and what reaches the user settings file. The
 * library remembers resolution and fullscreen between calls, so each request combines the new
 * value with the earlier ones. Start() alone runs without user settings; Play() adds them. The
 * last test covers the focus query, which follows a chain of links from the controller to its
 * viewport.
 */
#include "harness/GameTest.h"
#include "pellmoor/settings/InterruptionHandler.h"
#include "pellmoor/settings/SettingsLibrary.h"

namespace pellmoor
{

class SettingsTest : public GameTest
{
protected:
    static constexpr const char* kFile = "Saved/Config/GameUserSettings.json";

    // Width, "x", height, then "f" for fullscreen or "w" for a window, as in "1600x900f".
    static std::string Requested() { return GlobalEngine->ResolutionVariable().Get(); }
};

TEST_F(SettingsTest, ARequestSavesTheEarlierModeAndNotItself)
{
    WriteFile(kFile, R"({"ResolutionSizeX": 800, "ResolutionSizeY": 600, "FullscreenMode": 1, "ShadingQuality": 1})");
    Play();
    // Must leave no trace in the file: ShadingQuality is still 1 after the save below.
    USettingsLibrary::SetScalability(0);
    USettingsLibrary::SetFullScreen(true);
    // The size is the library's own, not the 800 by 600 of the file, because no resolution has
    // been set through it.
    EXPECT_EQ(Requested(), "1600x900f");
    EXPECT_EQ(ReadFile(kFile), R"({
  "ResolutionSizeX": 800,
  "ResolutionSizeY": 600,
  "FullscreenMode": 1,
  "LastUserConfirmedResolutionSizeX": 800,
  "LastUserConfirmedResolutionSizeY": 600,
  "LastConfirmedFullscreenMode": 1,
  "ViewDistanceQuality": 3,
  "ShadingQuality": 1
}
)");
}

TEST_F(SettingsTest, TheLibraryRemembersItsValuesEvenWithoutUserSettings)
{
    Start();
    // The negative height is passed on as it is and comes back in the request below.
    USettingsLibrary::SetResolution(640, -1);
    USettingsLibrary::SetScalability(1);
    EXPECT_FALSE(ReadFile(kFile));

    Play();
    USettingsLibrary::SetFullScreen(true);
    EXPECT_EQ(Requested(), "640x-1f");
    USettingsLibrary::SetResolution(0, 0);
    // Still fullscreen, since setting a resolution keeps the earlier choice.
    EXPECT_EQ(Requested(), "0x0f");
}

TEST_F(SettingsTest, AScalabilityLevelIsLimitedAndNeitherAppliedNorSaved)
{
    Play();
    // The two levels have different upper limits, so 99 becomes 3 for one and 2 for the other.
    for (const auto& [level, chosen] : {std::pair{1, ScalabilityLevels{1, 1}}, {-5, {0, 0}}, {99, {3, 2}}})
    {
        USettingsLibrary::SetScalability(level);
        EXPECT_EQ(GlobalEngine->GetGameUserSettings()->ChosenScalability(), chosen);
    }
    EXPECT_EQ(Requested(), "1280x720w");
    EXPECT_FALSE(ReadFile(kFile));
}

TEST_F(SettingsTest, TheWorldSettingsAnnounceThemselvesAndRaiseNoEvents)
{
    // One note for all three events, used by the settings blueprint and by its component, so an
    // event raised on either would show.
    const std::string events = fmt::format(
        R"("functions": {{"ReceiveBeginPlay": [{0}], "ReceiveTick": [{0}], "ReceiveEndPlay": [{0}]}})", Note("event"));
    WriteBlueprint("Piece", "ActorComponent", events);
    for (const std::string name : {"GameSettings", "GameSettings2"})
    {
        WriteBlueprint(name, name, events + R"(, "components": [{"name": "Piece", "class": "/Game/Piece"}])");
        PlayMap(R"("worldSettings": {"properties": {"m_fullscreen": true}, "class": "/Game/)" + name + "\"}");
        Tick();
        ASSERT_EQ(GlobalEngine->Messages().List().size(), 1U);
        EXPECT_EQ(GlobalEngine->Messages().List().front().text, u"Started Game Settings");
        // The fullscreen property from the map has no effect until the function is called.
        EXPECT_EQ(Requested(), "1280x720w");
        EXPECT_TRUE(Find("WorldSettings").CallFunctionByName("SetResolutionSettings"));
        EXPECT_EQ(Requested(), "1600x900f");
        // Ends play before the notes are read, so that an end event would be caught too.
        Stop();
        EXPECT_THAT(TakeNotes(), IsEmpty());
    }
}

TEST_F(SettingsTest, TheTestActorRequestsAfterItsBlueprint)
{
    WriteBlueprint("Tester", "TestResolution",
                   R"("functions": {"ReceiveBeginPlay": [
        {"call": "SettingsLibrary.SetResolution", "args": [640, 480]}, )" +
                       Note("event") + "]}");
    Play(R"({"name": "A", "class": "/Game/Tester"})");
    EXPECT_THAT(TakeNotes(), ElementsAre("event"));
    // The actor's own zeros replaced the 640 by 480 of its blueprint, so its request came second.
    EXPECT_EQ(Requested(), "0x0w");

    Play(R"({"name": "A", "class": "/Game/Tester",
             "properties": {"m_fullscreen": true, "m_resolutionHorizontal": 800, "m_resolutionVertical": 600}})");
    EXPECT_EQ(Requested(), "800x600f");
}

TEST_F(SettingsTest, EveryMissingLinkCountsAsOutOfFocus)
{
    struct : Viewport
    {
        bool ViewportIsForeground() const override { return true; }
    } foreground;

    APlayerController& controller = Play().LocalController();
    auto& player = *Cast<ULocalPlayer>(controller.Player);
    EXPECT_TRUE(UInterruptionHandler::IsOutOfFocus(&controller)) << "a headless run has no viewport";
    player.ViewportClient->ClientViewport = &foreground;
    EXPECT_FALSE(UInterruptionHandler::IsOutOfFocus(&controller));

    player.ViewportClient = nullptr;
    const auto remotePlayer = CreateObject<UPlayer>();
    // A local player without a viewport client, a player that is not local, and no player at all.
    for (UPlayer* link : std::initializer_list<UPlayer*>{&player, remotePlayer.get(), nullptr})
    {
        controller.Player = link;
        EXPECT_TRUE(UInterruptionHandler::IsOutOfFocus(&controller));
    }
    EXPECT_TRUE(UInterruptionHandler::IsOutOfFocus(nullptr));
}

} // namespace pellmoor
