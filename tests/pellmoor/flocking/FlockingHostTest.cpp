/*
 * Checks how UFlockingHost spawns, steers, teleports and redraws its boids, against numbers worked
 * out by hand. A test plays a scene through PlayFlock or PlayByHand, which also sets host, then
 * places boids and runs updates. Tick() runs whole frames, while Update() runs the component's
 * tick alone, so that the forces it leaves can still be read. The random sequence is shared by all
 * draws in a test: where an expectation rests on certain numbers of it, one draw more or less
 * before that point changes the result.
 */
#include "engine/core/Random.h"
#include "engine/scene/SphereComponent.h"
#include "engine/scene/StaticMeshComponent.h"
#include "harness/GameTest.h"
#include "support/FlockScene.h"

namespace pellmoor
{

class FlockingHostTest : public GameTest
{
protected:
    // A flock that updates on every tick and holds only the boids that the test adds.
    void PlayByHand(const std::string& properties)
    {
        // The added properties must be empty or begin with a comma, because they continue this
        // list.
        host = &PlayFlock(*this, R"("m_boidCount": 0, "m_updateRate": 0, "m_collision": false)" + properties);
    }

    // Uses the host's own SpawnBoid, so the boid joins the flock without waiting for the spawn
    // timer. The blueprint that the host names must have a sphere, since the lookup is
    // dereferenced at once.
    USphereComponent& AddBoid(const FVector& location, const FVector& velocity)
    {
        auto& sphere = *host->SpawnBoid(location)->GetComponentByClass<USphereComponent>();
        sphere.SetPhysicsLinearVelocity(velocity);
        return sphere;
    }

    // Without the physics step that a frame ends with.
    void Update() { host->ComponentTick(0.01f, TickType::Frame, host->PrimaryComponentTick); }

    static UStaticMeshComponent& MeshOf(const USphereComponent& boid)
    {
        return *boid.GetOwner()->GetComponentByClass<UStaticMeshComponent>();
    }

    // The random sequence begins 41, 18467, 6334, 26500, 19169, 15724, 11478. For a spawn radius of 60.
    static FVector Offset(int x, int y, int z) { return FVector(x, y, z) / 32767.0f * 30.0f - 30.0f; }

    // Belongs to the scene played last; a test that plays several scenes sets it again for each.
    UFlockingHost* host = nullptr;
};

TEST_F(FlockingHostTest, TheSpawnTimerGainsOnlyTheTimeOfUpdateFrames)
{
    // Every second frame updates, at the threshold itself or with an excess that is dropped; every third update is
    // past the spawn rate.
    for (const std::string updateRate : {"0.5", "0.3"})
    {
        // With frames of 0.25 the second frame brings the update timer to 0.5, which reaches both
        // rates. If the excess of 0.2 over 0.3 were kept, the third frame would update too. The
        // spawn timer then reads 0.25, 0.5 and 0.75 on successive updates, and only 0.75 is past
        // 0.5, so boids appear on frames 6 and 12. Frame 18 would bring a third, but the count is
        // 2.
        host = &PlayFlock(*this, R"("m_boidCount": 2, "m_spawnRate": 0.5, "m_updateRate": )" + updateRate);
        TArray<size_t> sizes;
        for (int frame = 0; frame < 18; ++frame)
        {
            Tick(1, 0.25f);
            sizes.push_back(host->Boids().size());
        }
        EXPECT_THAT(sizes, ElementsAre(0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2)) << updateRate;
    }
}

TEST_F(FlockingHostTest, TheFirstBoidSpawnsAndStaysByItsOwner)
{
    // Far from the world's origin, so that a place measured from there instead of from the owner
    // would show.
    const FVector owner(5000, 0, 100);
    host = &PlayFlock(*this, R"("m_boidCount": 1, "m_updateRate": 0, "m_spawnRate": 0, "m_spawnRadius": 60)",
                      "[5000, 0, 100]");
    Update();
    const AActor& boid = *host->Boids().at(0);
    // About (-29.96, -13.09, -24.2) from the owner: X is drawn first, and an offset lies between
    // minus half the spawn radius and 0 on each axis.
    EXPECT_TRUE(Near(boid.GetActorLocation(), owner + Offset(41, 18467, 6334)));
    EXPECT_EQ(boid.RootComponent()->RelativeScale3D(), FVector(0.36f));
    EXPECT_TRUE(boid.IsCollisionEnabled());

    Update(); // It is at rest, so it counts as stalled.
    // Measured from the owner again, not from the boid's last place. These are the next three
    // numbers of the sequence, so nothing else may draw between the spawn and this move.
    EXPECT_TRUE(Near(boid.GetActorLocation(), owner + Offset(26500, 19169, 15724)));
}

TEST_F(FlockingHostTest, AFailedSpawnCountsAndIsNotReported)
{
    WriteBlueprint("Blueprints/NoActor", "SceneComponent");
    for (const std::string name : {"Missing", "NoActor"})
    {
        host = &PlayFlock(*this, R"("m_boidCount": 3, "m_updateRate": 0, "m_spawnRate": 0, "m_blueprintName": ")" +
                                     name + '"');
        EXPECT_EQ(LogOf([&] { Tick(2); }), "");
        host->m_blueprintName = "BasicBoid";
        // The two frames before used up two of the three places without an actor, so even ten more
        // frames with a good blueprint add only one boid.
        Tick(10);
        EXPECT_EQ(host->Boids().size(), 1U);
    }
    EXPECT_EQ(CreateObject<UFlockingHost>()->SpawnBoid(kZeroVector), nullptr) << "without a world";
}

TEST_F(FlockingHostTest, ScaleViewExtentAndCollisionReachTheBoidsAndTheGrid)
{
    // At 60 units the other boid is three cells up when they are 18 wide, and one when they are 50.
    const std::tuple<float, int32, bool> cases[] = {{0.36f, 3, false}, {0.36f, 4, true}, {1, 3, true}, {1, 1, false}};
    // The extent itself is excluded: 60 / 18 lies in cell 3, which an extent of 3 misses and 4
    // reaches; 60 / 50 lies in cell 1, which 3 reaches and 1 misses.
    for (const auto& [scale, extent, seen] : cases)
    {
        PlayByHand(fmt::format(R"(, "m_scale": {}, "m_agentViewExtent": {})", scale, extent));
        USphereComponent& boid = AddBoid(kZeroVector, kForward);
        AddBoid({60, 0, 0}, kForward);
        Update();
        EXPECT_EQ(boid.Body().force != kZeroVector, seen) << scale << ' ' << extent;
        EXPECT_EQ(boid.RelativeScale3D(), FVector(scale));
        EXPECT_FALSE(boid.GetOwner()->IsCollisionEnabled());
    }
}

TEST_F(FlockingHostTest, TheForceIsTheSumOfTheFourRules)
{
    PlayByHand(R"(, "m_seperationFactor": 200, "m_seperationRate": -4, "m_alignmentFactor": 0.5,
                    "m_cohesionFactor": 3, "m_goalSeekingFactor": 7)");
    // Straight above the boid, so that seeking the goal adds to Z alone and cannot hide an error
    // in the other rules.
    Find("Owner").K2_SetActorLocation({5, 0, 100});
    USphereComponent& boid = AddBoid({5, 0, 0}, {10, 0, 0});
    AddBoid({25, 0, 0}, {0, 30, 0});
    AddBoid({5, -40, 0}, {0, 10, 0});
    AddBoid({900, 0, 0}, {0, 0, 50}); // Too far to matter.
    Update();
    // Each neighbour pushes by the offset away from it times (factor + rate * distance), divided
    // by the two neighbours: -20 * 120 / 2 = -1200 on X and 40 * 40 / 2 = 800 on Y.
    const FVector separation(-20 * (200 - 4 * 20) / 2, 40 * (200 - 4 * 40) / 2, 0);
    const FVector alignment(0, -20 * 10 * 10 * 0.02745054f * 0.5f, 0); // A right angle to a mean velocity of 20.
    // From the boid at (5, 0, 0) to the neighbours' centre at (15, -20, 0).
    const FVector cohesion(10 * 3, -20 * 3, 0);
    const FVector seek(0, 0, 100 * 7);
    EXPECT_TRUE(Near(boid.Body().force, separation + alignment + cohesion + seek));
}

TEST_F(FlockingHostTest, ACappedBoidGetsAVelocityAndNoForceAndItsMeshSeesIt)
{
    PlayByHand(R"(, "m_rotationSpeed": 1, "m_rotationBasis": [1, 0, 0], "m_idealVelocity": 500)");
    host->m_updateRate = 0.015f; // Two frames; in the time of one, the force would add 400 along X.
    USphereComponent& boid = AddBoid({-32000, 0, 0}, {400, 600, 0});
    boid.Body().mass = 40;
    Update();
    Update();
    // The prediction uses one frame's time although two have passed: (400 + 400, 600, 0) has
    // length 1000 and is scaled down to the ideal 500. Two frames' time would give (1200, 600, 0)
    // and another direction.
    EXPECT_TRUE(Near(boid.GetComponentVelocity(), {400, 300, 0}));
    EXPECT_EQ(boid.Body().force, kZeroVector);
    // The yaw of (400, 300, 0). Had the mesh used the velocity from before the cap, (400, 600, 0),
    // it would be about 56.3.
    EXPECT_TRUE(SameRotation(MeshOf(boid).K2_GetComponentRotation(), {.yaw = 36.87f}));
}

TEST_F(FlockingHostTest, AShareOfTheFlockIsSteeredAndTheCentreIsItsMean)
{
    PlayByHand(R"(, "m_updatePercentage": 50, "m_spawnRadius": 0, "m_teleportThreshold": 0.75)");
    TArray<USphereComponent*> boids;
    for (int i = 0; i < 10; ++i)
        boids.push_back(&AddBoid({1000 + 100 * i, 0, 0}, {1, 0, 0}));
    boids[9]->SetPhysicsLinearVelocity({0.00009f, 0, 0}); // As good as at rest.
    MeshOf(*boids[9]).SetRelativeRotation({.yaw = 30});
    Update();
    Update();
    for (size_t i = 0; i < boids.size(); ++i)
    {
        // Half of ten, with index 5 itself included, makes six. Boids 6 to 9 have no force even
        // after two updates, so the share does not move on through the flock.
        EXPECT_EQ(boids[i]->Body().force != kZeroVector, i <= 5) << i;
        // Two quarter turns leave 0.75 * 0.75 of the way to -90, which gives -39.375. The last
        // boid has no heading to turn to and keeps its 30.
        const float yaw = i == 9 ? 30 : -90 * (1 - 0.75f * 0.75f); // Steered or not, twice a quarter of the way.
        EXPECT_TRUE(SameRotation(MeshOf(*boids[i]).K2_GetComponentRotation(), {.yaw = yaw})) << i;
    }

    // Exactly the threshold still counts as stalled. With a spawn radius of 0 the boid lands on
    // the centre itself, (1000 + ... + 1500) / 6 = 1250, the mean of the six steered boids; all
    // ten would give 1450.
    boids[0]->SetPhysicsLinearVelocity({0.75f, 0, 0});
    // Makes the next mean not finite, so the second update below can find 1250 only if that mean
    // was not stored.
    boids[1]->K2_SetWorldLocation(FVector(kNaN));
    for (int update = 0; update < 2; ++update)
    {
        Update();
        EXPECT_TRUE(Near(boids[0]->K2_GetComponentLocation(), {1250, 0, 0})) << "the last finite centre";
    }
}

TEST_F(FlockingHostTest, MeshSwapsDrawTheSameWithOrWithoutAMeshAndABoidWithoutASphereDrawsNothing)
{
    WriteMesh("Bird");
    WriteBlueprint("Blueprints/Ghost", "Actor", R"("components": [{"name": "Root", "class": "SceneComponent"}])");
    WriteBlueprint("Blueprints/Unseen", "Actor",
                   R"("components": [{"name": "Body", "class": "SphereComponent", "properties": {"Mass": 1}}])");
    PlayByHand(R"(, "m_meshRandomSwapRate": 0.5, "m_meshSwaps": ["/Game/Bird", null, null])");
    host->m_blueprintName = "Ghost";
    host->SpawnBoid(kZeroVector);
    host->m_blueprintName = "Unseen";
    AddBoid({900, 0, 0}, kForward); // Draws 41 and 18467.
    host->m_blueprintName = "BasicBoid";
    USphereComponent& hidden = AddBoid({-900, 0, 0}, kForward); // Draws 6334, and 26500 for the second element.
    USphereComponent& kept = AddBoid(kZeroVector, kForward);    // Draws 19169, which is above the rate.
    MeshOf(hidden).SetStaticMesh(host->m_meshSwaps[0]);
    MeshOf(kept).SetStaticMesh(host->m_meshSwaps[0]);

    Update();
    // The swap list holds null in its second and third places, and a chosen null removes the mesh.
    EXPECT_EQ(MeshOf(hidden).GetStaticMesh(), nullptr);
    EXPECT_EQ(MeshOf(kept).GetStaticMesh(), host->m_meshSwaps[0]);
    EXPECT_EQ(kept.Body().force, kZeroVector) << "the ghost at its side is no neighbour";
    // Five numbers are gone: two for each boid that swaps, one for the boid that does not, none
    // for the ghost.
    EXPECT_EQ(engine::rand(), 15724);

    // No draw compares as above NaN, so the boid that kept its mesh now swaps, and a list of one
    // leaves it no choice.
    host->m_meshRandomSwapRate = kNaN;
    host->m_meshSwaps = {nullptr};
    Update();
    EXPECT_EQ(MeshOf(kept).GetStaticMesh(), nullptr);
}

TEST_F(FlockingHostTest, AFullFlockUpdatesWithoutAllocating)
{
    host = &PlayFlock(*this, R"("m_updateRate": 0, "m_spawnRate": 0, "m_meshSwaps": [null])");
    Tick(152);
    // Stops the test on failure, because the loop below indexes the boids by the 150 locations.
    ASSERT_EQ(host->Boids().size(), 150U);
    for (const int32 extent : {3, 1000, std::numeric_limits<int32>::max()})
    {
        for (const float side : {10.0f, 9000.0f})
        {
            const TArray<FVector> locations = Scatter(150, side, 1);
            for (size_t i = 0; i < locations.size(); ++i)
                host->Boids()[i]->K2_SetActorLocation(locations[i]);
            host->m_agentViewExtent = extent;
            // Only the update is measured, on its first run after each change of extent and
            // spread, so the storage must already suffice for crowded and scattered flocks alike.
            EXPECT_EQ(AllocationsOf([&] { Update(); }), 0U) << extent << ' ' << side;
        }
    }
}

} // namespace pellmoor
