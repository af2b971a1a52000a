/*
 * Plays small maps and checks what a world does in a frame: the order in which events reach
 * settings, game mode, actors and components, when spawned actors join in, how transforms pass
 * from the root to its children, and how physics follows the ticks. WriteHerald makes blueprints
 * that note their events, so TakeNotes gives the order as a list. Other tests read locations,
 * rotations or the log instead.
 */
#include "engine/scene/SphereComponent.h"
#include "harness/GameTest.h"

namespace pellmoor
{

class WorldTest : public GameTest
{
protected:
    // Notes each event as "name begin", "name tick" and "name end".
    void WriteHerald(const std::string& name, const std::string& parent, const std::string& components = "")
    {
        WriteBlueprint(name, parent,
                       fmt::format(R"("components": [{}], "functions": {{"ReceiveBeginPlay": [{}],
                                      "ReceiveTick": [{}], "ReceiveEndPlay": [{}]}})",
                                   components, Note(name + " begin"), Note(name + " tick"), Note(name + " end")));
    }
};

TEST_F(WorldTest, PlaysItsActorsInOrder)
{
    WriteHerald("Settings", "WorldSettings");
    WriteHerald("Mode", "GameMode");
    WriteHerald("Piece", "ActorComponent");
    WriteHerald("Thing", "Actor", R"({"name": "Piece", "class": "/Game/Piece"})");
    PlayMap(R"("actors": [{"name": "A", "class": "/Game/Thing"}], "gameMode": "/Game/Mode",
               "worldSettings": {"class": "/Game/Settings"})");
    // A component begins before its actor, but ticks and ends after it. The settings get no tick.
    EXPECT_THAT(TakeNotes(), ElementsAre("Settings begin", "Mode begin", "Piece begin", "Thing begin"));
    Tick();
    EXPECT_THAT(TakeNotes(), ElementsAre("Mode tick", "Thing tick", "Piece tick"));
    Stop();
    EXPECT_THAT(TakeNotes(), ElementsAre("Settings end", "Mode end", "Thing end", "Piece end"));
}

TEST_F(WorldTest, TheModulesActorsAndComponentsPassTheEventsOnToTheirBlueprints)
{
    Start();
    for (const std::string name :
         {"FlockingHost", "RockForRockBridge", "SplineFollower", "RockBridgeActor", "TestResolution", "Ooze"})
    {
        // The blueprint takes the native class's name and derives from it, so its notes show
        // whether the native handlers let the three events through.
        WriteHerald(name, name);
        const std::string entry = R"({"name": "A", "class": "/Game/)" + name + R"("})";
        const bool isActor = FindNativeClass(FName(name))->IsChildOf(AActor::StaticClass());
        // A component is placed through a plain owner, which notes nothing itself.
        Play(isActor ? entry : R"({"name": "Owner", "class": "Actor", "components": [)" + entry + "]}");
        Tick();
        Stop();
        EXPECT_THAT(TakeNotes(), ElementsAre(name + " begin", name + " tick", name + " end"));
    }
}

TEST_F(WorldTest, AFrameEndsWithItsPhysicsStep)
{
    // The follower puts the ball at 100 in every tick; half a second of that damping then halves its speed.
    Play(R"({"name": "A", "class": "Actor", "components": [
                {"name": "Body", "class": "SphereComponent", "properties": {"Mass": 2, "LinearDamping": 0.75}},
                {"name": "Follower", "class": "SplineFollower", "properties": {"m_splineActor": "Track"}}]},
            {"name": "Track", "class": "Actor", "components": [
                {"name": "Path", "class": "SplineComponent", "properties": {"Points": [[100, 0, 0], [900, 0, 0]]}}]})");
    // The tick sets the location, then the physics step adds 80 * 0.5 * 0.5 = 20 in y. In the
    // other order the follower would wipe out that move.
    Find<USphereComponent>("A.Body").SetPhysicsLinearVelocity({0, 80, 0});
    Tick(1, 0.5f);
    EXPECT_TRUE(Near(Find("A").GetActorLocation(), {100, 20, 0}));
}

TEST_F(WorldTest, ASpawnedActorBeginsAtOnceAndTicksFromTheNextFrame)
{
    WriteHerald("Blueprints/BasicBoid", "Actor");
    // The map's own actor already holds the name BasicBoid_0, which pushes the spawned boid on to
    // BasicBoid_1. The count of 1 keeps the second frame from spawning another.
    Play(R"({"name": "BasicBoid_0", "class": "Actor", "components": [{"name": "Flock", "class": "FlockingHost",
             "properties": {"m_boidCount": 1, "m_updateRate": 0, "m_spawnRate": 0}}]})");
    Tick();
    EXPECT_THAT(TakeNotes(), ElementsAre("Blueprints/BasicBoid begin"));
    Tick();
    EXPECT_THAT(TakeNotes(), ElementsAre("Blueprints/BasicBoid tick"));
    EXPECT_EQ(Find("BasicBoid_1").GetClass()->GetName(), "BasicBoid") << "it takes no name that is in use";
}

TEST_F(WorldTest, ActorsThatSpawnTheirOwnKindAreStopped)
{
    WriteBlueprint("Blueprints/BasicBoid", "Actor", R"("components": [
        {"name": "Flock", "class": "FlockingHost", "properties": {"m_updateRate": 0, "m_spawnRate": 0}}])");
    const World& world = Play(R"({"name": "A", "class": "/Game/Blueprints/BasicBoid"})");
    // Each boid spawns one more a frame, so their number doubles: 2, 4, 8 and, without a limit,
    // 1,024 after ten frames. The remaining frames show that the count then stands still and that
    // the error is logged once, however many boids go on trying.
    EXPECT_EQ(LogOf([&] { Tick(14); }),
              "error: /Game/Blueprints/BasicBoid.BasicBoid spawns its own kind without end; no more are spawned\n");
    EXPECT_EQ(world.Actors().size(), 1003U);
}

TEST_F(WorldTest, ChildrenFollowTheRoot)
{
    Play(R"({"name": "A", "class": "Actor", "location": [100, 0, 0], "rotation": [0, 90, 0], "scale": [2, 3, 1],
             "components": [{"name": "Root", "class": "SceneComponent"}, {"name": "Child", "class": "SceneComponent",
                 "properties": {"RelativeLocation": [10, 1, 0], "RelativeRotation": [20, 0, 0]}}]})");
    auto& child = Find<USceneComponent>("A.Child");
    // Scale comes first, then rotation, then location: (10, 1, 0) becomes (20, 3, 0), the yaw of
    // 90 turns that to (-3, 20, 0), and adding 100 to x gives (97, 20, 0).
    EXPECT_TRUE(Near(child.K2_GetComponentLocation(), {97, 20, 0}));
    EXPECT_TRUE(SameRotation(child.K2_GetComponentRotation(), {20, 90, 0}));

    // Setting a world transform must rewrite the child's relative one, or the moves of the root
    // below would start from the old place. Moving the root from 100 to 110 then shifts the child
    // by 10.
    child.K2_SetWorldLocation({1, 2, 3});
    child.K2_SetWorldRotation(kNoRotation);
    Find("A").K2_SetActorLocation({110, 0, 0});
    EXPECT_TRUE(Near(child.K2_GetComponentLocation(), {11, 2, 3}));
    EXPECT_TRUE(SameRotation(child.K2_GetComponentRotation(), {}));

    Find("A").K2_SetActorRotation({.yaw = 180});
    // The root turns by a further 90 degrees. The child's offset from it, (-99, 2, 3), becomes
    // (-2, -99, 3), and adding 110 to x gives 108.
    EXPECT_TRUE(Near(child.K2_GetComponentLocation(), {108, -99, 3}));
    EXPECT_TRUE(SameRotation(child.K2_GetComponentRotation(), {.yaw = 90}));
}

TEST_F(WorldTest, ASphereTakesItsSizeAndCollisionFromItsActor)
{
    WriteBlueprint("Ball", "Actor", R"("components": [
        {"name": "Body", "class": "SphereComponent", "properties": {"SphereRadius": 10, "Mass": 5}}])");
    Play(R"({"name": "A", "class": "/Game/Ball"}, {"name": "B", "class": "/Game/Ball", "location": [30, 0, 0]})");
    const auto gapAfterASecond = [this] {
        Tick(60);
        return Find("B").GetActorLocation().x - Find("A").GetActorLocation().x;
    };
    // Two radii of 10 leave the spheres 10 short of contact at a distance of 30.
    EXPECT_EQ(gapAfterASecond(), 30);
    Find("A").SetActorScale3D(FVector(4));
    // Switched off before the next tick, so that the enlarged sphere, which now overlaps the
    // other, pushes nothing yet.
    Find("A").SetActorEnableCollision(false);
    EXPECT_EQ(gapAfterASecond(), 30);
    Find("A").SetActorEnableCollision(true);
    // A's radius has grown to 40 and B's is still 10, so they are driven apart to about 50. The
    // mass does not grow with the scale.
    EXPECT_NEAR(gapAfterASecond(), 50, 5);
    EXPECT_EQ(Find<USphereComponent>("A.Body").GetMass(), 5);
}

} // namespace pellmoor
