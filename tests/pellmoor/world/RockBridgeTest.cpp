/*
 * Checks how rocks shake, rise and travel along their splines, and how a bridge starts them one
 * after another. Each rock is a blueprint written on the fly, with its own spline, mesh and rock
 * component, and it leaves a note when it rises. Some tests hand a rock its time directly through
 * Pose, with a bridge that lists no rocks. Others trigger the bridge and let the world's ticks
 * drive the rocks. Either way the result is read from the mesh's pose in the world and from the
 * notes.
 */
#include "harness/GameTest.h"
#include "pellmoor/world/RockBridgeActor.h"
#include "pellmoor/world/RockForRockBridge.h"

namespace pellmoor
{

// A rock's spline runs from z = 100 to z = 200, and its curve takes it from 110 over 130 at half time to 190. Its mesh
// starts at the origin with a yaw of 90, of which 60 are its actor's.
class RockBridgeTest : public GameTest
{
protected:
    RockBridgeTest()
    {
        // Values run straight between keys: a quarter of the way gives 0.2 and so z = 120, and
        // 0.625 gives 0.45 and so z = 145.
        WriteAsset("Rise", R"({"type": "CurveFloat", "keys": [[0, 0.1], [0.5, 0.3], [1, 0.9]]})");
        // X of a shake curve ends up as roll, the third number of a rotator here, and Y as pitch,
        // the first.
        WriteAsset("Roll", R"({"type": "CurveVector", "keys": [[0, [10, 0, 0]], [1, [30, 0, 0]]]})");
        WriteAsset("Pitch", R"({"type": "CurveVector", "keys": [[0, [0, 0, 0]], [1, [0, 40, 0]]]})");
    }

    // The entry of a rock that notes its name when it rises.
    std::string Rock(const std::string& name, const std::string& properties)
    {
        WriteBlueprint(name, "Actor", R"("functions": {"RisingRock": [)" + Note(name) + R"(]}, "components": [
            {"name": "Path", "class": "SplineComponent", "properties": {"Points": [[0, 0, 100], [0, 0, 200]]}},
            {"name": "Mesh", "class": "StaticMeshComponent", "properties": {"RelativeRotation": [0, 30, 0]}},
            {"name": "Rock", "class": "RockForRockBridge", "properties": {"m_translationCurve": "/Game/Rise"}}])");
        // The properties given here are set on this actor's own component, so they override the
        // blueprint's, as a null m_translationCurve does. The entry ends in a comma so that
        // another rock or the bridge can follow it directly.
        return fmt::format(R"({{"name": "{0}", "class": "/Game/{0}", "rotation": [0, 60, 0],
                                "components": [{{"name": "Rock", "properties": {{{1}}}}}]}},)",
                           name, properties);
    }

    // The list is the inside of a JSON array: actor names in quotes, or null. An empty one leaves
    // the rocks to Pose.
    ARockBridgeActor& PlayBridge(const std::string& rocks, const std::string& list)
    {
        Play(rocks + R"({"name": "Bridge", "class": "RockBridgeActor", "properties": {"m_rockActor": [)" + list +
             "]}}");
        return Find<ARockBridgeActor>("Bridge");
    }

    // Compares the rotation only once the location fits, so a failure reports the first of the two
    // that is wrong.
    testing::AssertionResult HasPose(const std::string& rock, float z, const FRotator& rotation = {0, 90, 0})
    {
        const auto& mesh = Find<USceneComponent>(rock + ".Mesh");
        const testing::AssertionResult placed = Near(mesh.K2_GetComponentLocation(), {0, 0, z});
        return placed ? SameRotation(mesh.K2_GetComponentRotation(), rotation) : placed;
    }

    void Pose(const std::string& name, float time)
    {
        auto& rock = Find<URockForRockBridge>(name + ".Rock");
        rock.UpdateRock(time, rock.m_meshComponent, false);
    }
};

TEST_F(RockBridgeTest, ARockShakesAtTheStartAndThenTravels)
{
    PlayBridge(Rock("A", R"("m_shakeDuration": 2, "m_splineDuration": 4,
                            "m_initialShakeCurve": "/Game/Roll", "m_movingShakeCurve": "/Game/Pitch")"),
               "");
    EXPECT_TRUE(HasPose("A", 100, {0, 90, 10}));

    // Time, z, rotation and number of rises. The shake fills the first 2 seconds and the travel
    // the next 4, so time 3 is a quarter of the way: z = 120 and a pitch of 10. NaN and negative
    // times give the starting pose, and late ones the final pose.
    const std::tuple<float, float, FRotator, size_t> timeline[] = {
        {1, 100, {0, 90, 20}, 0}, {kNaN, 100, {0, 90, 10}, 0}, {2, 110, {0, 90, 0}, 1},
        {3, 120, {10, 90, 0}, 0}, {99, 190, {40, 90, 0}, 0},   {-1, 100, {0, 90, 10}, 0}};
    for (const auto& [time, z, rotation, rises] : timeline)
    {
        Pose("A", time);
        EXPECT_TRUE(HasPose("A", z, rotation)) << time;
        EXPECT_EQ(TakeNotes().size(), rises) << time;
    }

    // Beginning play again re-arms the note, which until then comes only once, however the time
    // moves.
    Find<URockForRockBridge>("A.Rock").BeginPlay();
    Pose("A", 2);
    EXPECT_THAT(TakeNotes(), ElementsAre("A"));
}

TEST_F(RockBridgeTest, ARockDoesWhatItCanWithoutCurvesOrDuration)
{
    PlayBridge(Rock("NoShake", R"("m_shakeDuration": 1)") + Rock("NoCurve", R"("m_translationCurve": null)") +
                   Rock("NoTime", R"("m_splineDuration": 0)"),
               "");
    EXPECT_THAT(TakeNotes(), IsEmpty()) << "the starting pose never counts as rising";
    // The z after begin play, then at 0.5 seconds. Without a shake curve the mesh is left at its
    // origin while the shake lasts. Without a translation curve it sits at the spline's start.
    // With a duration of 0 it is at the curve's start at time 0 and at its end from then on.
    for (const auto& [name, atBeginPlay, later] :
         {std::tuple{"NoShake", 0.0f, 0.0f}, {"NoCurve", 100, 100}, {"NoTime", 110, 190}})
    {
        EXPECT_TRUE(HasPose(name, atBeginPlay)) << name;
        Pose(name, 0.5f);
        EXPECT_TRUE(HasPose(name, later)) << name;
    }
}

TEST_F(RockBridgeTest, ARockReportsTheFirstThingThatItLacksOnEveryTick)
{
    const std::string spline = R"(, {"name": "Path", "class": "SplineComponent"})";
    const std::string mesh = R"(, {"name": "Mesh", "class": "StaticMeshComponent"})";
    // Each case adds the component that the one before it lacked, so the message moves on to the
    // next thing missing.
    const std::pair<std::string, FString> cases[] = {{"", u"Error: No Spline Component."},
                                                     {spline, u"Error: No Static Mesh Component."},
                                                     {spline + mesh, u"Error: No Curve."}};
    for (const auto& [components, message] : cases)
    {
        Play(R"({"name": "A", "class": "Actor", "components": [{"name": "Rock", "class": "RockForRockBridge"})" +
             components + "]}");
        // Ten seconds at one message a tick make forty, of which the older half has expired.
        Tick(40, 0.25f);
        ASSERT_EQ(GlobalEngine->Messages().List().size(), 20U) << "five seconds' worth";
        EXPECT_EQ(GlobalEngine->Messages().List().front().text, message);
    }
}

TEST_F(RockBridgeTest, StartDelaysAddUpAndRocksOverlap)
{
    const std::string shakes = R"("m_shakeDuration": 1, "m_initialShakeCurve": "/Game/Pitch", )";
    // The null and the bridge itself, which has no rock component, are passed over. The delays of
    // the others add up to starts at 1, 3 and 3.5 seconds, so B starts while A is still
    // travelling, from 1 to 5.
    ARockBridgeActor& bridge = PlayBridge(Rock("A", R"("m_startDelay": 1, "m_splineDuration": 4)") +
                                              Rock("B", shakes + R"("m_startDelay": 2)") +
                                              Rock("C", R"("m_startDelay": 0.5, "m_splineDuration": 0)"),
                                          R"(null, "A", "Bridge", "B", "C")");
    Tick(4, 0.5f);
    EXPECT_THAT(TakeNotes(), IsEmpty());

    bridge.Trigger();
    Tick(1, 0.5f);
    EXPECT_THAT(TakeNotes(), ElementsAre("A", "C")) << "without shaking they rise ahead of their delay";
    bridge.Trigger();
    // Now 3.5 seconds after the first trigger; the second did not restart the clock. A is 2.5
    // seconds into its 4, at 0.625 and so z = 145. B is halfway through its shake, with a pitch of
    // 20.
    Tick(6, 0.5f);
    EXPECT_TRUE(HasPose("A", 145));
    EXPECT_TRUE(HasPose("B", 100, {20, 90, 0}));
    EXPECT_THAT(TakeNotes(), IsEmpty());

    Tick(20, 0.5f);
    EXPECT_THAT(TakeNotes(), ElementsAre("B"));
    EXPECT_TRUE(HasPose("A", 190));
    EXPECT_TRUE(HasPose("C", 110)) << "the bridge never gives it a time beyond its duration of 0";
}

TEST_F(RockBridgeTest, ATriggerCountsOnlyAfterTheBridgeHasBegunPlay)
{
    WriteBlueprint("Keeper", "Actor", R"("functions": {"ReceiveBeginPlay": [{"call": "Trigger", "on": "Bridge"}]})");
    WriteBlueprint("Eager", "RockBridgeActor", R"("functions": {"ReceiveBeginPlay": [{"call": "Trigger"}]})");
    const std::string eager = R"({"name": "Bridge", "class": "/Game/Eager", "properties": {"m_rockActor": ["A"]}})";
    const std::string keeper = R"({"name": "Keeper", "class": "/Game/Keeper"})";
    const std::string bridge =
        R"({"name": "Bridge", "class": "RockBridgeActor", "properties": {"m_rockActor": ["A"]}})";
    // The actors begin play in the map's order. A trigger from a keeper ahead of the bridge, or
    // from the bridge's own ReceiveBeginPlay, is too early and leaves the rock at 110. From a
    // keeper after it, the rock is a quarter of the way after the tick, at 120.
    for (const auto& [actors, z] :
         {std::pair{keeper + ',' + bridge, 110.0f}, {eager, 110}, {bridge + ',' + keeper, 120}})
    {
        Play(Rock("A", "") + actors);
        Tick(1, 0.25f);
        EXPECT_TRUE(HasPose("A", z));
    }
}

} // namespace pellmoor
