#pragma once

#include "engine/core/Math.h"
#include "pellmoor/module/Pellmoor.h"

#include <optional>
#include <span>

// The rules by which one boid steers, as functions of values. A flock is chaotic, so every formula is meant to the last
// bit: in single precision, and in the order in which it is written.
namespace pellmoor
{

// A squared length below this has no direction.
inline constexpr float kNegligibleSquaredLength = 1e-8f;

struct Motion
{
    FVector location = kZeroVector;
    FVector velocity = kZeroVector;
};

// Of one or more.
Motion Mean(std::span<const Motion> flockmates);

// Away from each flockmate, by its offset times a weight: (factor + rate * distance) over the number of flockmates, or
// 0 if that is less. Draws three random numbers for each flockmate at the boid's own location.
FVector Separation(const Motion& boid, std::span<const Motion> flockmates, float rate, float factor);

// With a positive factor it turns the boid away from its flockmates' mean velocity; content is tuned against that.
FVector Alignment(const Motion& boid, const Motion& mean, float factor);

FVector Cohesion(const Motion& boid, const Motion& mean, float factor);

// From the boid to the goal; zero when it is there.
FVector GoalVector(const Motion& boid, const FVector& goal);

// The velocity to set in place of the force, when the force would take the boid to the ideal speed towards or away
// from the goal within that time. It has that speed along the predicted velocity.
std::optional<FVector> CappedVelocity(const Motion& boid, float mass, const FVector& force, float seconds,
                                      const FVector& goalVector, float idealSpeed);

// A mesh's rotation, blended by that factor towards the heading of the velocity plus the basis. The velocity must not
// be negligible.
Quat TurnTowards(const Quat& rotation, const FVector& velocity, const FRotator& basis, float factor);

} // namespace pellmoor
