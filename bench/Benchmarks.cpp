#include "engine/scene/SphereComponent.h"
#include "pellmoor/gamemode/MainGameMode.h"
#include "support/FlockScene.h"
#include "support/PlainGrid.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

namespace pellmoor
{
namespace
{

constexpr float kScale = 0.36f;
constexpr int32 kExtent = 3;
constexpr float kFrame = 1.0f / 60.0f;

TestGame& Game()
{
    static TestGame game;
    return game;
}

// Of the cube in which that many boids have about three neighbours each. The extra cells make up for the boids at the
// faces, whose searches reach outside.
float SideFor(size_t boids)
{
    const float cellsPerBoid = 8.0f * kExtent * kExtent * kExtent / 3.0f;
    return (std::cbrt(static_cast<float>(boids) * cellsPerBoid) - 1.6f) * 50.0f * kScale;
}

// Many, because a processor learns the branches of a single small flock by heart, and real flocks move.
TArray<TArray<FVector>> Layouts(size_t boids)
{
    TArray<TArray<FVector>> layouts;
    for (uint32 seed = 0; seed < 100'000 / boids; ++seed)
        layouts.push_back(Scatter(boids, SideFor(boids), seed));
    return layouts;
}

template <class Work>
void TimeOnly(benchmark::State& state, const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// Of resident memory, since the process began.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";)
        continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// One frame of the whole headless game, once the flock has crowded round its owner.
void GameFrame(benchmark::State& state)
{
    const auto boids = static_cast<size_t>(state.range());
    UFlockingHost& host = PlayFlock(Game(), R"("m_boidCount": 0)");
    for (const FVector& location : Scatter(boids, SideFor(boids), 1))
    {
        // A game spawns one boid at a time. All at once and at rest, they would count as stalled and land in one heap.
        host.SpawnBoid(location)->GetComponentByClass<USphereComponent>()->SetPhysicsLinearVelocity(kForward * 100.0f);
    }
    Game().Tick(300, kFrame);
    for ([[maybe_unused]] auto iteration : state)
        TimeOnly(state, [] { Game().Tick(1, kFrame); });

    state.counters["peakMB"] = PeakMegabytes();
}

// A rebuild, and one search for each boid.
template <class Grid>
void Search(benchmark::State& state)
{
    const auto layouts = Layouts(static_cast<size_t>(state.range()));
    Grid grid;
    TArray<uint32> neighbours;
    size_t round = 0;
    size_t found = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        const TArray<FVector>& locations = layouts[round++ % layouts.size()];
        TimeOnly(state, [&] {
            Refile(grid, locations, kScale);
            for (size_t index = 0; index < locations.size(); ++index)
            {
                grid.Gather(locations[index], kExtent, static_cast<int32>(index), neighbours);
                found += neighbours.size();
            }
        });
    }
    state.counters["neighbours"] = static_cast<double>(found) / static_cast<double>(round * layouts[0].size());
}

// The grid, steering, mesh turns and the centre; no physics.
void Update(benchmark::State& state)
{
    const auto boids = static_cast<size_t>(state.range());
    const auto layouts = Layouts(boids);
    const TArray<FVector> velocities = Scatter(boids + layouts.size(), 700.0f, 99);
    UFlockingHost& host = PlayFlock(Game(), R"("m_boidCount": 0, "m_updateRate": 0)");
    for (const FVector& location : layouts[0])
        host.SpawnBoid(location);

    size_t round = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        const size_t layout = round++ % layouts.size();
        for (size_t index = 0; index < boids; ++index)
        {
            auto& sphere = *host.Boids()[index]->GetComponentByClass<USphereComponent>();
            sphere.K2_SetWorldLocation(layouts[layout][index]);
            sphere.SetPhysicsLinearVelocity(velocities[index + layout]);
        }
        TimeOnly(state, [&] { host.ComponentTick(kFrame, TickType::Frame, host.PrimaryComponentTick); });
    }
}

// Under new paths each time, since what is loaded stays loaded.
void WriteNewBlueprints(int64 count)
{
    static int generation = 0;
    ++generation;
    std::filesystem::remove_all(Game().Path("Content/Blueprints"));
    for (int64 i = 0; i < count; ++i)
        Game().WriteBlueprint(fmt::format("Blueprints/{}/Thing{}", generation, i), "Actor", R"("components": [
            {"name": "Body", "class": "SphereComponent", "properties": {"SphereRadius": 50, "Mass": 20}}])");
}

void Scan(benchmark::State& state, bool again)
{
    Game().Start();
    for ([[maybe_unused]] auto iteration : state)
    {
        WriteNewBlueprints(state.range());
        if (again)
            CreateObject<AMainGameMode>();
        TimeOnly(state, [] { CreateObject<AMainGameMode>(); });
    }
    std::filesystem::remove_all(Game().Path("Content/Blueprints"));
}

void FlockSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(150)->Arg(1000)->Arg(10000)->UseManualTime();
}

// The game first, so that the peak of memory is its own.
BENCHMARK(GameFrame)->Arg(2000)->Iterations(300)->UseManualTime();
BENCHMARK(Search<PlainGrid>)->Name("PlainSearch")->Apply(FlockSizes);
BENCHMARK(Search<FlockGrid>)->Name("GridSearch")->Apply(FlockSizes);
BENCHMARK(Update)->Apply(FlockSizes);
BENCHMARK_CAPTURE(Scan, First, false)->Arg(100)->Arg(1000)->Iterations(3)->UseManualTime();
BENCHMARK_CAPTURE(Scan, Second, true)->Arg(100)->Arg(1000)->Iterations(3)->UseManualTime();

} // namespace
} // namespace pellmoor
