#pragma once

#include "engine/core/Math.h"

namespace engine
{

// A rigid sphere without gravity, sleep or spin. Plain values that the game reads and writes freely between steps.
struct SphereBody
{
    FVector location = kZeroVector;
    FVector velocity = kZeroVector; // Units per second.
    FVector force = kZeroVector;    // Acts for the next step, which clears it.
    float radius = 0.0f;
    float mass = 0.0f;
    float damping = 0.0f; // The share of its velocity that it loses in a second, 0 to 1.
    bool collides = true;

    // A sphere that is not simulated stays where it is put, and is an obstacle to the others.
    bool IsSimulated() const { return mass > 0.0f; }
};

} // namespace engine
