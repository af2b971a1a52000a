#pragma once

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "pellmoor/module/Pellmoor.h"
#include "support/GameFolder.h"

namespace pellmoor
{

// A headless game in this process. Classes and assets last as long as the process does, so it can have only one.
class TestGame : public GameFolder
{
public:
    // Runs start-up, unless it has run. Blueprints written before it are in the first registry.
    void Start();

    // Ends the map that is being played, if any, and begins a map with those keys in a new engine. The second form
    // takes just the entries of "actors".
    World& PlayMap(const std::string& keys);
    World& Play(const std::string& actors = "") { return PlayMap(R"("actors": [)" + actors + "]"); }

    void Tick(int frames = 1, float seconds = 1.0f / 60.0f);
    void Stop();

    template <class T = AActor>
    T& Find(const std::string& reference)
    {
        T* object = Cast<T>(m_engine->GetWorld().FindObject(FromUtf8(reference)));
        Require(object != nullptr, "the map has " + reference);
        return *object;
    }

private:
    bool m_started = false;
    int m_mapCount = 0;
    std::optional<Engine> m_engine;
};

} // namespace pellmoor
