/*
 * Runs start-up once, then plays each map in a new engine after ending the one before.
 */
#include "support/TestGame.h"

#include "engine/content/AssetLoader.h"
#include "engine/content/Map.h"
#include "engine/runtime/StartUp.h"

#include <utility>

namespace pellmoor
{

void TestGame::Start()
{
    if (!std::exchange(m_started, true))
        PreInitialise(Path());
}

World& TestGame::PlayMap(const std::string& keys)
{
    Start();
    Stop();
    const std::string name = fmt::format("Maps/Map{}", ++m_mapCount);
    WriteAsset(name, R"({"type": "Map", )" + keys + "}");
    const std::string path = "/Game/" + name;
    const UMap& map = LoadAsset<UMap>(path);

    // All actors are in the world before any begins play, so they can find one another.
    World& world = m_engine.emplace(EngineOptions()).GetWorld();
    map.Populate(world);
    world.BeginPlay();
    return world;
}

// Needs a map in play, as there is no engine otherwise.
void TestGame::Tick(int frames, float seconds)
{
    for (int frame = 0; frame < frames; ++frame)
        m_engine->Tick(seconds);
}

void TestGame::Stop()
{
    if (m_engine)
        m_engine->GetWorld().EndPlay();
    m_engine.reset();
}

} // namespace pellmoor
