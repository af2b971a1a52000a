#pragma once

#include "pellmoor/flocking/FlockingHost.h"
#include "support/TestGame.h"

#include <random>

namespace pellmoor
{

// The same for the same seed: evenly at random within a cube.
inline TArray<FVector> Scatter(size_t count, float side, uint32 seed, const FVector& centre = kZeroVector)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> along(-side / 2, side / 2);
    TArray<FVector> locations(count);
    for (FVector& location : locations)
        location = centre + FVector{along(random), along(random), along(random)};
    return locations;
}

// Either kind of grid.
template <class Grid>
void Refile(Grid& grid, const TArray<FVector>& locations, float boidScale)
{
    grid.Clear(locations.size(), boidScale);
    for (size_t index = 0; index < locations.size(); ++index)
        grid.File(static_cast<int32>(index), locations[index]);
}

// Plays a map in which "Owner" has a flock of "BasicBoid"s of mass 20 with those properties.
inline UFlockingHost& PlayFlock(TestGame& game, const std::string& properties, const std::string& at = "[0, 0, 0]")
{
    game.WriteBlueprint("Blueprints/BasicBoid", "Actor", R"("components": [
        {"name": "Body", "class": "SphereComponent", "properties": {"SphereRadius": 50, "Mass": 20}},
        {"name": "Mesh", "class": "StaticMeshComponent"}])");
    game.PlayMap(R"("gameMode": "MainGameMode", "actors": [{"name": "Owner", "class": "Actor", "location": )" + at +
                 R"(, "components": [{"name": "Root", "class": "SceneComponent"},
                    {"name": "Flock", "class": "FlockingHost", "properties": {)" +
                 properties + "}}]}]");
    return game.Find<UFlockingHost>("Owner.Flock");
}

} // namespace pellmoor
