#pragma once

#include "engine/physics/SphereBody.h"

#include <memory>

namespace engine
{

// Moves spheres and keeps those that collide apart. Only Step touches the bodies, and it screens what it takes from
// them: one whose location or size is beyond all reason sits the step out, and such a force or velocity is dropped.
class PhysicsScene
{
public:
    PhysicsScene();
    ~PhysicsScene();

    // The body must stay at its address for as long as the scene is stepped.
    void Add(SphereBody& body);

    void Step(float seconds);

private:
    struct Simulation;
    std::unique_ptr<Simulation> m_simulation;
};

} // namespace engine
