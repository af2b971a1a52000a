/*
 * Plays the maps that come with the game and checks them through the report, the log and the files
 * that the maps write. The helpers find an actor or component by name in the JSON and turn its
 * arrays into vectors. Each run is a new process that plays from the start, while the game folder,
 * with its saved settings and tracked files, lasts for the whole test.
 */
#include "harness/ExecutableTest.h"

#include <set>

namespace pellmoor
{
namespace
{

using Json = nlohmann::json;

FVector ToVector(const Json& numbers)
{
    return {numbers.at(0).get<float>(), numbers.at(1).get<float>(), numbers.at(2).get<float>()};
}

// Gives null when nothing has the name; at() on that throws, so LocationOf fails the test for a
// missing actor.
Json Named(const Json& entries, const std::string& name)
{
    const auto found = std::ranges::find_if(entries, [&](const Json& entry) { return entry["name"] == name; });
    return found == entries.end() ? Json() : *found;
}

FVector LocationOf(const Json& report, const std::string& actor)
{
    return ToVector(Named(report["actors"], actor).at("location"));
}

// How far a rock of the showcase still is from its place in the bridge.
float DistanceToGo(const Json& report, int number)
{
    const Json rock = Named(report["actors"], fmt::format("Rock{}", number));
    return glm::distance(ToVector(rock.at("location")), ToVector(Named(rock.at("components"), "Mesh").at("location")));
}

} // namespace

// The maps that come with the game, which between them reach every class and function of the module.
using MapsTest = ExecutableTest;

TEST_F(MapsTest, TheShowcaseBuildsItsBridgeRockByRock)
{
    const Json early = PlayFor("Showcase", 120);
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(early["messages"], Json({"Started Game Settings"}));
    EXPECT_EQ(early["renderTargets"].size(), 3U);
    for (const Json& texel : early["renderTargets"])
        EXPECT_EQ(texel, Json({0, 0, 0, 0}));
    // At frame 120 the first rock must be over 100 units nearer its place than the third, as they
    // rise one after another.
    EXPECT_LT(DistanceToGo(early, 1), DistanceToGo(early, 3) - 100);
    EXPECT_EQ(ReadFile("DataTracking/Showcase/Bridge.txt"), "A rock is rising.");

    const Json late = PlayFor("Showcase", 360);
    // The starting message has gone by frame 360.
    EXPECT_EQ(late["messages"], Json::array());
    for (int rock = 1; rock <= 9; ++rock)
        EXPECT_LT(DistanceToGo(late, rock), 0.01f) << rock;
    EXPECT_EQ(ReadFile("DataTracking/Showcase/Bridge.txt"), "The last rock is rising.");
    EXPECT_GT(LocationOf(late, "Cart").y, LocationOf(early, "Cart").y + 500);
}

TEST_F(MapsTest, TheShowcasesBirdsChaseTheLanternTheSameWayInEveryRun)
{
    const Json report = PlayFor("Showcase", 400);
    const FVector lantern = LocationOf(report, "Lantern");
    // Holds one entry for each bird, so its size counts the birds; the set made from it counts the
    // different meshes.
    std::multiset<std::string> meshes;
    float headingAgreement = 0;
    for (const Json& actor : report["actors"])
    {
        if (actor["class"] != "BasicBoid")
            continue;
        const Json mesh = Named(actor["components"], "Mesh");
        const FVector angles = ToVector(mesh["rotation"]);
        const FVector velocity = ToVector(Named(actor["components"], "Body")["velocity"]);
        // The dot product is 1 when a bird points exactly where it flies. The mean must exceed
        // 0.9, the cosine of about 26 degrees, so a few birds may be turning.
        headingAgreement +=
            glm::dot(RotatorToQuat({angles.x, angles.y, angles.z}) * kForward, glm::normalize(velocity));
        meshes.insert(mesh["mesh"].get<std::string>());
        EXPECT_TRUE(Near(ToVector(actor["location"]), lantern, 1200));
    }
    EXPECT_EQ(meshes.size(), 150U);
    EXPECT_EQ(std::set(meshes.begin(), meshes.end()).size(), 3U);
    EXPECT_GT(headingAgreement / 150, 0.9f);

    // Read now, because the second run writes to the same file.
    const auto bytes = ReadFile("report.json");
    Process& game = Launch("Showcase", {"--headless", "--frames", "400", "--no-render-thread"});
    bool hadThread = false;
    // Stops at the end of the game as well, or waiting for a thread that does not come would take
    // a full minute.
    Eventually([&] { return (hadThread = game.HasThread("Rendering")) || game.HasEnded(); });
    EXPECT_FALSE(hadThread);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_TRUE(ReadFile("report.json") == bytes);
}

TEST_F(MapsTest, TheSettingsMapsRequestTheirModesForOneRunOnly)
{
    // Focus comes last, after the others have run in the same folder: its 1280x720w shows that
    // their modes do not carry over.
    const std::pair<const char*, const char*> cases[] = {{"GameSettings", "1600x900w"},
                                                         {"GameSettings2", "1024x576w"},
                                                         {"TestResolution", "800x600w"},
                                                         {"SettingsLibrary", "960x540f"},
                                                         {"Focus", "1280x720w"}};
    for (const auto& [map, requested] : cases)
    {
        EXPECT_EQ(PlayFor(map, 1)["r.SetRes"], requested);
        EXPECT_EQ(Log(), "") << map;
    }
    EXPECT_TRUE(ReadFile("Saved/Config/GameUserSettings.json"));
    EXPECT_EQ(ReadFile("DataTracking/Focus/AtEnd.txt"), "out of focus");
}

TEST_F(MapsTest, TheFollowerMapParksOneCartAndRollsTheOther)
{
    // Three steps of 0.5 play 1.5 in all, and the expected places are for that time.
    EXPECT_EQ(Launch("Follower", {"--headless", "--frames", "3", "--step", "0.5"}).Wait(), 0);
    EXPECT_EQ(Log(), "");
    EXPECT_TRUE(Near(LocationOf(Report(), "Parked"), {900, 0, 0}));
    EXPECT_TRUE(Near(LocationOf(Report(), "Rolling"), {300, 0, 0}));
}

} // namespace pellmoor
