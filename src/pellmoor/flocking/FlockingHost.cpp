/*
 * Each tick takes the owner's location as the goal and advances a timer. When that is due, one
 * update files the boids in the grid, steers the leading share of them, turns the meshes and may
 * spawn one more boid. Steering goes from the grid to neighbour indices, to their motions, to one
 * force on the boid's sphere, or to a capped velocity in its place. The grid holds indices into
 * m_boids, so it is rebuilt before anyone is steered. The centre found at the end of one update is
 * where the next puts stalled boids.
 */
#include "pellmoor/flocking/FlockingHost.h"

#include "engine/object/ClassBuilder.h"
#include "engine/scene/SphereComponent.h"
#include "engine/scene/StaticMeshComponent.h"
#include "engine/scene/World.h"
#include "pellmoor/flocking/UnitRandom.h"
#include "pellmoor/gamemode/MainGameMode.h"

#include <bit>

namespace pellmoor
{
namespace
{

Motion MotionOf(const USphereComponent& sphere)
{
    return {sphere.K2_GetComponentLocation(), sphere.GetComponentVelocity()};
}

} // namespace

DEFINE_CLASS(UFlockingHost)

void UFlockingHost::Reflect(ClassBuilder<UFlockingHost>& type)
{
    type.Attributes(ClassFlags::Exported);
    type.Property("m_rotationBasis", &UFlockingHost::m_rotationBasis);
    type.Property("m_meshSwaps", &UFlockingHost::m_meshSwaps);
    type.Property("m_meshRandomSwapRate", &UFlockingHost::m_meshRandomSwapRate);
    type.Property("m_blueprintName", &UFlockingHost::m_blueprintName);
    type.Property("m_boidCount", &UFlockingHost::m_boidCount);
    type.Property("m_scale", &UFlockingHost::m_scale);
    type.Property("m_idealVelocity", &UFlockingHost::m_idealVelocity);
    type.Property("m_rotationSpeed", &UFlockingHost::m_rotationSpeed);
    type.Property("m_updateRate", &UFlockingHost::m_updateRate);
    type.Property("m_fadeOutTime", &UFlockingHost::m_fadeOutTime);
    type.Property("m_agentViewExtent", &UFlockingHost::m_agentViewExtent);
    type.Property("m_updatePercentage", &UFlockingHost::m_updatePercentage);
    type.Property("m_seperationFactor", &UFlockingHost::m_seperationFactor);
    type.Property("m_seperationRate", &UFlockingHost::m_seperationRate);
    type.Property("m_alignmentFactor", &UFlockingHost::m_alignmentFactor);
    type.Property("m_cohesionFactor", &UFlockingHost::m_cohesionFactor);
    type.Property("m_goalSeekingFactor", &UFlockingHost::m_goalSeekingFactor);
    type.Property("m_teleportThreshold", &UFlockingHost::m_teleportThreshold);
    type.Property("m_spawnRadius", &UFlockingHost::m_spawnRadius);
    type.Property("m_spawnRate", &UFlockingHost::m_spawnRate);
    // A bit-field has no address and so no pointer to member; hence accessors here.
    type.Accessors(
        "m_collision", [](const UFlockingHost& host) { return host.m_collision; },
        [](UFlockingHost& host, bool collision) { host.m_collision = collision; });
}

UFlockingHost::UFlockingHost() : Super(FObjectInitializer::Get())
{
    bWantsBeginPlay = true;
    // Without this the engine never calls ComponentTick, and nothing spawns or flies.
    PrimaryComponentTick.bCanEverTick = true;
}

void UFlockingHost::ComponentTick(float DeltaSeconds, TickType tickType, TickFunction& tickFunction)
{
    Super::ComponentTick(DeltaSeconds, tickType, tickFunction);
    m_goal = OwnerLocation();

    // With frames of 0.02 s and the default rate, every second frame updates: 0.04 passes 0.033,
    // and the 0.007 left over is lost.
    m_updateTimer += DeltaSeconds;
    if (m_updateTimer < m_updateRate)
        return;
    m_updateTimer = 0.0f; // The excess is dropped.

    // Both get this frame's time and not the time since the last update; content is tuned against that.
    UpdateFlock(DeltaSeconds);
    SpawnWhenDue(DeltaSeconds);
}

void UFlockingHost::UpdateFlock(float DeltaSeconds)
{
    RebuildGrid();
    // Still holds the last update's average, so it must be zeroed before UpdateBoid adds to it.
    m_positionSum = kZeroVector;

    const float lastSteered = m_updatePercentage * 0.01f * static_cast<float>(m_boids.size());
    const FRotator basis = Conv_VectorToRotator(m_rotationBasis);
    uint32 steeredCount = 0;
    for (uint32 index = 0; index < m_boids.size(); ++index)
    {
        const auto* sphere = m_boids[index]->GetComponentByClass<USphereComponent>();
        if (!sphere)
            continue;

        // Inclusive: 50 percent of ten boids are six, and 0 percent still is the first.
        if (static_cast<float>(index) <= lastSteered)
        {
            UpdateBoid(DeltaSeconds, index);
            ++steeredCount;
        }
        // Boids past the steered share turn too, so a mesh keeps following its flight when
        // m_updatePercentage is low.
        TurnMesh(*m_boids[index], sphere->GetComponentVelocity(), basis);
    }
    UpdateCentre(steeredCount);
}

void UFlockingHost::RebuildGrid()
{
    // Room for the most crowded neighbourhood there can be, so that steering never allocates.
    m_neighbours.reserve(std::bit_ceil(m_boids.size()));
    m_flockmates.reserve(std::bit_ceil(m_boids.size()));

    // At the default scale of 0.36 a cell is 18 units wide. A later change of m_scale resizes the
    // cells at the next update, but not the boids already spawned.
    m_grid.Clear(m_boids.size(), m_scale);
    for (size_t index = 0; index < m_boids.size(); ++index)
        m_grid.File(static_cast<int32>(index), m_boids[index]->GetActorLocation());
}

void UFlockingHost::GatherNeighbours(const FVector& location, int32 ownIndex)
{
    m_grid.Gather(location, m_agentViewExtent, ownIndex, m_neighbours);
}

// For a boid that has a sphere.
void UFlockingHost::UpdateBoid(float DeltaSeconds, uint32 index)
{
    USphereComponent& sphere = *m_boids[index]->GetComponentByClass<USphereComponent>();
    const Motion boid = MotionOf(sphere);
    // Added before the boid can be moved below, so the centre averages the places where boids were
    // found, not where they were put.
    m_positionSum += boid.location;

    // Fills m_neighbours, which FlockingForce reads. The grid is not refiled during an update, so
    // a boid moved earlier in the loop is still found by its old cell.
    GatherNeighbours(boid.location, static_cast<int32>(index));
    const FVector goalVector = GoalVector(boid, m_goal);
    const FVector force = FlockingForce(boid) + goalVector * m_goalSeekingFactor;
    // With mass 1, 590 units per second straight at the goal and a force of 2000 that way, 0.016 s
    // would give 622; at an ideal speed of 600 the velocity is set to 600 instead.
    if (const auto capped = CappedVelocity(boid, sphere.GetMass(), force, DeltaSeconds, goalVector, m_idealVelocity))
        sphere.SetPhysicsLinearVelocity(*capped);
    else
        sphere.AddForce(force);

    // Negated, so that a speed that is not a number counts as stalled.
    if (!(glm::length(boid.velocity) > m_teleportThreshold))
        sphere.K2_SetWorldLocation(m_flockCentre + RandomOffset(m_spawnRadius));

    SwapMeshAtRandom(*m_boids[index]);
}

FVector UFlockingHost::FlockingForce(const Motion& boid)
{
    m_flockmates.clear();
    for (const uint32 neighbour : m_neighbours)
    {
        if (const auto* sphere = m_boids[neighbour]->GetComponentByClass<USphereComponent>())
            m_flockmates.push_back(MotionOf(*sphere));
    }
    // Mean and Separation divide by the number of flockmates, so neither may see an empty list.
    if (m_flockmates.empty())
        return kZeroVector;

    const Motion mean = Mean(m_flockmates);
    // With the defaults, a single flockmate 100 units off has the weight 1000 - 200 = 800; from
    // 500 units on, the weight is 0 and only the other two terms act.
    return Separation(boid, m_flockmates, m_seperationRate, m_seperationFactor) +
           Alignment(boid, mean, m_alignmentFactor) + Cohesion(boid, mean, m_cohesionFactor);
}

void UFlockingHost::SwapMeshAtRandom(const AActor& boid)
{
    // Asked this way round, so that a rate that is not a number swaps.
    if (m_meshSwaps.empty() || UnitRandom() >= m_meshRandomSwapRate)
        return;

    // Drawn even for a boid without a mesh, so that the others fly the same either way.
    const size_t choice = static_cast<size_t>(engine::rand()) % m_meshSwaps.size();
    // No other random number is drawn here, so the sequence moves on by one draw without a swap
    // and by two with one.
    if (auto* mesh = boid.GetComponentByClass<UStaticMeshComponent>())
        mesh->SetStaticMesh(m_meshSwaps[choice]);
}

void UFlockingHost::TurnMesh(const AActor& boid, const FVector& velocity, const FRotator& basis) const
{
    auto* mesh = boid.GetComponentByClass<UStaticMeshComponent>();
    // Also keeps TurnTowards from dividing by a zero speed; a boid at rest keeps the rotation it
    // has.
    if (!mesh || SquaredLength(velocity) <= kNegligibleSquaredLength)
        return;

    // From the world rotation to a relative one: the same thing while the boid's root is unturned, as it is spawned.
    const Quat rotation = TurnTowards(mesh->K2_GetComponentToWorld().rotation, velocity, basis, m_rotationSpeed);
    mesh->K2_SetRelativeLocationAndRotation(mesh->RelativeLocation(), rotation);
}

void UFlockingHost::UpdateCentre(uint32 summedCount)
{
    // A new boid is stalled, so its first steering moves it to the centre. With nobody to average, that is the owner.
    m_positionSum = summedCount == 0 ? m_goal : m_positionSum * (1.0f / static_cast<float>(summedCount));
    // One location that is not finite spoils the whole sum; the previous centre then stays in use.
    if (IsFinite(m_positionSum))
        m_flockCentre = m_positionSum;
}

void UFlockingHost::SpawnWhenDue(float DeltaSeconds)
{
    // Failed attempts count as well, so a wrong m_blueprintName uses up all of m_boidCount and is
    // not retried after that.
    if (m_spawnedCount >= static_cast<float>(m_boidCount))
        return;

    m_spawnTimer += DeltaSeconds;
    // With frames of 0.03 s, every second one updates and adds 0.03. The seventh update reaches
    // 0.21, so a boid comes every 0.42 s and not every 0.2 s.
    if (m_spawnTimer > m_spawnRate)
    {
        m_spawnTimer = 0.0f;
        SpawnBoid(OwnerLocation() + RandomOffset(m_spawnRadius));
        m_spawnedCount += 1.0f;
    }
}

// A direct call is not counted in m_spawnedCount, so such boids come on top of m_boidCount.
AActor* UFlockingHost::SpawnBoid(const FVector& position)
{
    World* world = ComponentWorld();
    const UBlueprint* blueprint = FindBlueprint(m_blueprintName);
    AActor* boid = world && blueprint ? SpawnActorInWorld(*world, blueprint->GeneratedClass()) : nullptr;
    if (!boid)
        return nullptr;

    boid->K2_SetActorLocation(position);
    // TurnMesh relies on this unturned root when it uses a world rotation as a relative one.
    boid->K2_SetActorRotation(FRotator());
    boid->SetActorEnableCollision(m_collision);
    boid->SetActorScale3D(FVector(m_scale));
    if (auto* sphere = boid->GetComponentByClass<USphereComponent>())
        sphere->SetPhysicsLinearVelocity(kZeroVector);
    // Kept even without a sphere: it then holds an index, but UpdateFlock passes over it.
    return m_boids.emplace_back(boid);
}

FVector UFlockingHost::OwnerLocation() const
{
    return GetOwner() ? GetOwner()->GetActorLocation() : kZeroVector;
}

} // namespace pellmoor
