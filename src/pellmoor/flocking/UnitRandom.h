#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "pellmoor/module/Pellmoor.h"

// All flocks share one sequence of random numbers, so the order of the draws is part of how they fly. Hence one draw
// for each statement: a function's arguments are evaluated in no fixed order.
namespace pellmoor
{

// From 0 to 1, both included. One draw.
inline float UnitRandom()
{
    return static_cast<float>(engine::rand()) * (1.0f / 32767.0f);
}

// Three draws: x, y, z. Each lies in [-radius / 2, 0] and not around 0; content is placed with that in mind.
inline FVector RandomOffset(float radius)
{
    const float x = UnitRandom() * radius * 0.5f - radius * 0.5f;
    const float y = UnitRandom() * radius * 0.5f - radius * 0.5f;
    const float z = UnitRandom() * radius * 0.5f - radius * 0.5f;
    return {x, y, z};
}

} // namespace pellmoor
