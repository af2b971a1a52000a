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
    void PlayByHand(const std::string& properties = "", const std::string& at = "[0, 0, 0]")
    {
        host = &PlayFlock(*this, R"("m_boidCount": 0, "m_updateRate": 0, "m_collision": false)" + properties, at);
    }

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

    // The random sequence begins 41, 18467, 6334, 26500, 19169, 15724, 11478.
    static FVector Offset(int x, int y, int z) { return FVector(x, y, z) / 32767.0f * 50.0f - 50.0f; }

    UFlockingHost* host = nullptr;
};

TEST_F(FlockingHostTest, TheSpawnTimerGainsOnlyTheTimeOfUpdateFrames)
{
    // Every second frame updates, the threshold itself included; every third update is past the spawn rate.
    host = &PlayFlock(*this, R"("m_boidCount": 2, "m_updateRate": 0.5, "m_spawnRate": 0.5)");
    TArray<size_t> sizes;
    for (int frame = 0; frame < 18; ++frame)
    {
        Tick(1, 0.25f);
        sizes.push_back(host->Boids().size());
    }
    EXPECT_THAT(sizes, ElementsAre(0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2));
}

TEST_F(FlockingHostTest, TheFirstBoidSpawnsAndStaysByItsOwner)
{
    const FVector owner(5000, 0, 100);
    host = &PlayFlock(*this, R"("m_boidCount": 1, "m_updateRate": 0, "m_spawnRate": 0)", "[5000, 0, 100]");
    Update();
    const AActor& boid = *host->Boids().at(0);
    EXPECT_TRUE(Near(boid.GetActorLocation(), owner + Offset(41, 18467, 6334)));
    EXPECT_EQ(boid.RootComponent()->RelativeScale3D(), FVector(0.36f));
    EXPECT_TRUE(boid.IsCollisionEnabled());

    Update(); // It is at rest, so it counts as stalled.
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
        Tick(10);
        EXPECT_EQ(host->Boids().size(), 1U);
    }
    EXPECT_EQ(CreateObject<UFlockingHost>()->SpawnBoid(kZeroVector), nullptr) << "without a world";
}

TEST_F(FlockingHostTest, TheForceIsTheSumOfTheFourRules)
{
    PlayByHand("", "[0, 0, 100]");
    USphereComponent& boid = AddBoid(kZeroVector, {10, 0, 0});
    AddBoid({20, 0, 0}, {0, 20, 0});
    AddBoid({900, 0, 0}, {0, 0, 50}); // Too far to matter.
    Update();
    const FVector separation(-20 * 960, 0, 0);
    const FVector alignment(0, -0.2745054f, 0);
    const FVector cohesion(20 * 2, 0, 0);
    const FVector seek(0, 0, 100 * 50);
    EXPECT_TRUE(Near(boid.Body().force, separation + alignment + cohesion + seek));
}

TEST_F(FlockingHostTest, ACappedBoidGetsAVelocityAndNoForceAndItsMeshSeesIt)
{
    PlayByHand(R"(, "m_rotationSpeed": 1, "m_rotationBasis": [1, 0, 0])");
    USphereComponent& boid = AddBoid({-16000, 0, 0}, {400, 600, 0}); // The force would add 400 along X.
    Update();
    EXPECT_TRUE(Near(boid.GetComponentVelocity(), {480, 360, 0}));
    EXPECT_EQ(boid.Body().force, kZeroVector);
    EXPECT_TRUE(SameRotation(MeshOf(boid).K2_GetComponentRotation(), {.yaw = 36.87f}));
}

TEST_F(FlockingHostTest, AShareOfTheFlockIsSteeredAndTheCentreIsItsMean)
{
    PlayByHand(R"(, "m_updatePercentage": 50, "m_spawnRadius": 0)");
    TArray<USphereComponent*> boids;
    for (int i = 0; i < 10; ++i)
        boids.push_back(&AddBoid({1000 + 100 * i, 0, 0}, {1, 0, 0}));
    Update();
    for (size_t i = 0; i < boids.size(); ++i)
    {
        EXPECT_EQ(boids[i]->Body().force != kZeroVector, i <= 5) << i;
        EXPECT_TRUE(SameRotation(MeshOf(*boids[i]).K2_GetComponentRotation(), {.yaw = -22.5f})) << "steered or not";
    }

    boids[0]->SetPhysicsLinearVelocity({0.5f, 0, 0});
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
    PlayByHand(R"(, "m_meshRandomSwapRate": 0.5, "m_meshSwaps": [null, null, "/Game/Bird"])");
    host->m_blueprintName = "Ghost";
    host->SpawnBoid(kZeroVector);
    host->m_blueprintName = "Unseen";
    AddBoid({900, 0, 0}, kForward); // Draws 41 and 18467.
    host->m_blueprintName = "BasicBoid";
    USphereComponent& hidden = AddBoid({-900, 0, 0}, kForward); // Draws 6334, and 26500 for the second element.
    USphereComponent& kept = AddBoid(kZeroVector, kForward);    // Draws 19169, which is above the rate.
    MeshOf(hidden).SetStaticMesh(host->m_meshSwaps[2]);
    MeshOf(kept).SetStaticMesh(host->m_meshSwaps[2]);

    Update();
    EXPECT_EQ(MeshOf(hidden).GetStaticMesh(), nullptr);
    EXPECT_EQ(MeshOf(kept).GetStaticMesh(), host->m_meshSwaps[2]);
    EXPECT_EQ(kept.Body().force, kZeroVector) << "the ghost at its side is no neighbour";
    EXPECT_EQ(engine::rand(), 15724);

    host->m_meshRandomSwapRate = kNaN;
    host->m_meshSwaps = {nullptr};
    Update();
    EXPECT_EQ(MeshOf(kept).GetStaticMesh(), nullptr);
}

TEST_F(FlockingHostTest, AFullFlockUpdatesWithoutAllocating)
{
    host = &PlayFlock(*this, R"("m_updateRate": 0, "m_spawnRate": 0, "m_meshSwaps": [null])");
    Tick(152);
    ASSERT_EQ(host->Boids().size(), 150U);
    for (const int32 extent : {3, 1000, std::numeric_limits<int32>::max()})
    {
        for (const float side : {10.0f, 9000.0f})
        {
            const TArray<FVector> locations = Scatter(150, side, 1);
            for (size_t i = 0; i < locations.size(); ++i)
                host->Boids()[i]->K2_SetActorLocation(locations[i]);
            host->m_agentViewExtent = extent;
            EXPECT_EQ(AllocationsOf([&] { Update(); }), 0U) << extent << ' ' << side;
        }
    }
}

} // namespace pellmoor
