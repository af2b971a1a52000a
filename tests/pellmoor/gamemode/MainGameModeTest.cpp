/*
 * Checks the blueprint registry that AMainGameMode builds when it is constructed, and how the mode
 * handles its match. Tests write files below Content/Blueprints first, because the scan runs
 * during Start() or CreateObject and sees only what is there by then. They then look blueprints up
 * by name through the published registry, which is global state and goes away with the mode that
 * published it. Rejected entries are read back from the constructor messages.
 */
#include "pellmoor/gamemode/MainGameMode.h"
#include "engine/content/ObjectFinder.h"
#include "harness/GameTest.h"

namespace pellmoor
{

class MainGameModeTest : public GameTest
{
protected:
    // Gives "none" for an unknown name, so that a failed lookup shows up as a text mismatch
    // instead of a null dereference.
    static std::string PathOf(FName name) { return FindBlueprint(name) ? FindBlueprint(name)->GetPathName() : "none"; }
};

TEST_F(MainGameModeTest, FilesBlueprintsByBaseNameAndTheLastDuplicateWins)
{
    // Folders are compared name by name, so B comes before B-Side and the latter wins; as whole
    // strings "B-Side/Twin" would sort before "B/Twin", since '-' is below '/'. Likewise "Cased"
    // sorts before "cased", and both are one name to the registry.
    for (const char* name : {"Flock/Birds/Wren", "A/Twin", "B/Twin", "B-Side/Twin", "Cased", "cased"})
        WriteBlueprint(std::string("Blueprints/") + name, "Actor");
    WriteFile("Content/Blueprints/BasicBoid.UASSET", R"({"type": "Blueprint", "parent": "Actor"})");
    WriteBlueprint("Elsewhere", "Actor");
    EXPECT_EQ(LogOf([&] { Start(); }), "");

    // Wren, Twin, Cased and BasicBoid. The asset outside the folder is not filed, and the
    // extension matches in capitals too.
    EXPECT_EQ(GetBlueprintRegistry()->size(), 4U);
    EXPECT_EQ(PathOf("WREN"), "/Game/Blueprints/Flock/Birds/Wren.Wren");
    EXPECT_EQ(PathOf("BasicBoid"), "/Game/Blueprints/BasicBoid.BasicBoid");
    EXPECT_EQ(PathOf("Twin"), "/Game/Blueprints/B-Side/Twin.Twin");
    EXPECT_EQ(PathOf("Cased"), "/Game/Blueprints/cased.cased");
}

TEST_F(MainGameModeTest, ReportsWhatIsNoBlueprintAndGoesOn)
{
    for (const char* name : {"Flock.Old/Boid", "It's", "Zebra", "Zebra.Zebra"})
        WriteBlueprint(std::string("Blueprints/") + name, "Actor");
    WriteAsset("Blueprints/Cut", R"({"type": "Blue)");
    WriteAsset("Blueprints/Target", R"({"type": "TextureRenderTarget2D", "size": [1, 1]})");
    WriteFile("Content/Blueprints/Notes.txt", "");
    // Leads from Blueprints back to Content, which contains Blueprints again.
    std::filesystem::create_directory_symlink("..", Path("Content/Blueprints/Loop"));

    const std::string log = LogOf([&] { Start(); });
    std::string expected;
    // In the order of the scan. Zebra alone is accepted, although it comes after six rejected
    // entries, and Notes.txt keeps its extension in the message.
    for (const char* name : {"Cut", "Flock.Old/Boid", "It's", "Loop", "Notes.txt", "Target", "Zebra.Zebra"})
        expected += fmt::format("CDO Constructor (MainGameMode): Failed to find /Game/Blueprints/{}\n", name);
    EXPECT_EQ(DefaultPropertyMessages(), expected);
    EXPECT_THAT(log, HasSubstr("Content/Blueprints/Cut.uasset: not valid JSON"));
    EXPECT_THAT(log, HasSubstr("Content/Blueprints/Loop: this link loops"));
    EXPECT_EQ(GetBlueprintRegistry()->size(), 1U);
}

TEST_F(MainGameModeTest, FollowsFolderLinksButDoesNotGetLostInThem)
{
    // Forty folders, each with two links to the next: 2^40 ways down, and no loop.
    WriteBlueprint("Blueprints/Own", "Actor");
    // A folder must exist before links can be put into it: Own creates Blueprints, and each round
    // creates the folder that the next round links from.
    for (int i = 0; i < 40; ++i)
    {
        WriteBlueprint(fmt::format("Maze{0}/Linked{0}", i), "Actor");
        for (const char* link : {"Left", "Right"})
            std::filesystem::create_directory_symlink(
                fmt::format("../Maze{}", i),
                Path(i == 0 ? "Content/Blueprints" : fmt::format("Content/Maze{}", i - 1)) / link);
    }
    // Two links in a row are followed and a third is not, so only 2 + 4 linked folders are
    // entered.
    EXPECT_THAT(LogOf([&] { Start(); }), HasSubstr("Blueprints/Left/Left/Left: this link lies behind too many others"));
    // Maze1 is reached along four ways, Left/Left to Right/Right, and the last one wins as with
    // any duplicate.
    EXPECT_EQ(PathOf("Linked1"), "/Game/Blueprints/Right/Right/Linked1.Linked1");
}

TEST_F(MainGameModeTest, ADerivedGameModeMeetsItselfAndStillLoadsOnce)
{
    WriteBlueprint("Blueprints/A", "/Game/Blueprints/B");
    WriteBlueprint("Blueprints/B", "MainGameMode");
    WriteBlueprint("Blueprints/Follower", "SplineFollower"); // Whose parent has no default object during the scan.
    WriteFile("Content/Blueprints/Notes.txt", "");           // So that each scan leaves a trace.
    LogOf([&] { Start(); });

    std::string expected;
    // Each class scans once, a base before what derives from it. The scan meets A before
    // Notes.txt, so if A were constructed in the middle of it, the lines of B and A would come
    // first.
    for (const char* className : {"MainGameMode", "B", "A"})
        expected += fmt::format("CDO Constructor ({}): Failed to find /Game/Blueprints/Notes.txt\n", className);
    EXPECT_EQ(DefaultPropertyMessages(), expected);
    for (const FName name : {"A", "B", "Follower"})
        EXPECT_NE(FindBlueprint(name)->GeneratedClass()->DefaultObject(), nullptr);
}

TEST_F(MainGameModeTest, TheNewestRegistryIsPublishedAndNoOlderOneTakesOver)
{
    EXPECT_EQ(GetBlueprintRegistry(), nullptr);
    EXPECT_EQ(LogOf([&] { Start(); }), "");
    ASSERT_NE(GetBlueprintRegistry(), nullptr) << "even without the folder";

    WriteBlueprint("Blueprints/Early", "Actor");
    auto first = CreateObject<AMainGameMode>();
    const UBlueprint* early = FindBlueprint("Early");
    // A second read of this file would fail, so finding the same pointer later proves that the
    // loaded blueprint was reused.
    WriteAsset("Blueprints/Early", "what is loaded is not read again");
    WriteBlueprint("Blueprints/Late", "Actor");
    auto second = CreateObject<AMainGameMode>();

    // The older mode goes first and must not take the newer one's registry with it.
    first.reset();
    EXPECT_EQ(FindBlueprint("Early"), early);
    EXPECT_NE(FindBlueprint("Late"), nullptr);
    second.reset();
    // The default object made by Start() has scanned too, but its registry does not come back.
    EXPECT_EQ(GetBlueprintRegistry(), nullptr);
    EXPECT_EQ(FindBlueprint("Early"), nullptr);
}

TEST_F(MainGameModeTest, StartsAndEndsItsMatchButIgnoresTickAndReset)
{
    WriteBlueprint("Mode", "MainGameMode", R"("functions": {"ReceiveTick": [)" + Note("tick") + "]}");
    PlayMap(R"("gameMode": "/Game/Mode")");
    auto& mode = Find<AGameMode>("Mode");
    EXPECT_EQ(mode.GetMatchState(), MatchState::InProgress);
    mode.EndMatch();
    mode.Reset();
    Tick();
    // Reset() left the match ended, and the blueprint's tick event left no note.
    EXPECT_EQ(mode.GetMatchState(), MatchState::Ended);
    EXPECT_THAT(TakeNotes(), IsEmpty());

    Play();
    auto& plain = Find<AGameMode>("GameMode");
    plain.EndMatch();
    plain.Reset();
    Tick();
    // The same calls on the plain base class put the match back in progress, so the result above
    // comes from the derived mode.
    EXPECT_EQ(plain.GetMatchState(), MatchState::InProgress);
}

} // namespace pellmoor
