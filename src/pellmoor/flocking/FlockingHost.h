#pragma once

#include "engine/scene/ActorComponent.h"
#include "pellmoor/flocking/FlockGrid.h"
#include "pellmoor/flocking/Steering.h"

namespace engine
{
class USphereComponent;
class UStaticMesh;
} // namespace engine

namespace pellmoor
{

// Spawns boids from a registered Blueprint, one at a time, and flies them as a flock around its owner. A boid is an
// actor with a sphere, its body, and a static mesh; it is known by its index, and belongs to the world.
class UFlockingHost : public UActorComponent
{
    DECLARE_CLASS(UActorComponent)

    UFlockingHost();

    static void Reflect(ClassBuilder<UFlockingHost>& type);

    void BeginPlay() override { Super::BeginPlay(); }
    void ComponentTick(float DeltaSeconds, TickType tickType, TickFunction& tickFunction) override;

    // None, and no report, when there is no world or the registry has no actor under m_blueprintName.
    AActor* SpawnBoid(const FVector& position);

    const TArray<AActor*>& Boids() const { return m_boids; }

private:
    void UpdateFlock(float DeltaSeconds);
    void RebuildGrid();
    void GatherNeighbours(const FVector& location, int32 ownIndex);
    void UpdateBoid(float DeltaSeconds, uint32 index);
    FVector FlockingForce(const Motion& boid);
    void SwapMeshAtRandom(const AActor& boid);
    void TurnMesh(const AActor& boid, const FVector& velocity, const FRotator& basis) const;
    void UpdateCentre(uint32 summedCount);
    void SpawnWhenDue(float DeltaSeconds);
    FVector OwnerLocation() const;

    TArray<AActor*> m_boids;             // In spawn order; only ever appended to.
    TArray<uint32> m_neighbours;         // Scratch: the indices around the boid that is being steered.
    TArray<Motion> m_flockmates;         // Scratch: the motion of those of them that have a sphere.
    FVector m_goal = kZeroVector;        // The owner's location at this tick.
    FVector m_positionSum = kZeroVector; // Of the boids steered so far; at the end of an update, their average.
    FVector m_flockCentre = kZeroVector; // That average, as of the last update. Always finite.
    float m_updateTimer = 0.0f;          // Seconds since the last update.
    float m_spawnedCount = 0.0f;         // Attempts, whether or not they gave a boid.
    float m_spawnTimer = 0.0f;           // Seconds; advances on update frames only, and by those frames' time only.
    FlockGrid m_grid;

public:
    // Its heading is added to a mesh's. With (1, 0, 0) a nose along +X follows the flight; with the default a nose
    // along +Y turns with it, but stays level.
    FVector m_rotationBasis{0.0f, -1.0f, 0.0f};
    TArray<UStaticMesh*> m_meshSwaps;  // An element may be none, which hides the boid.
    float m_meshRandomSwapRate = 0.1f; // The chance for each steered boid in each update.
    FName m_blueprintName = "BasicBoid";
    uint32 m_boidCount = 150;           // Spawn attempts.
    float m_scale = 0.36f;              // Of each boid; a grid cell is 50 times as wide.
    float m_idealVelocity = 600.0f;     // Units per second.
    float m_rotationSpeed = 0.25f;      // The share of a mesh's turn made in one update, however long that takes.
    float m_updateRate = 0.033f;        // Seconds from one update to the next, at least.
    float m_fadeOutTime = 2.5f;         // Nothing reads it, but content may set it.
    int32 m_agentViewExtent = 3;        // Cells.
    float m_updatePercentage = 100.0f;  // Of the boids that are steered, from index 0 up.
    float m_seperationFactor = 1000.0f; // Content knows these two by this spelling.
    float m_seperationRate = -2.0f;     // For each unit of distance.
    float m_alignmentFactor = 0.005f;
    float m_cohesionFactor = 2.0f;
    float m_goalSeekingFactor = 50.0f;
    float m_teleportThreshold = 0.5f; // Units per second; a steered boid no faster than this is moved to the flock.
    float m_spawnRadius = 100.0f;
    float m_spawnRate = 0.2f; // Seconds of m_spawnTimer from one spawn to the next.
    bool m_collision : 1 = true;
};

} // namespace pellmoor
