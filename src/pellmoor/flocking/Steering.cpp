#include "pellmoor/flocking/Steering.h"

#include "engine/core/Random.h"

#include <glm/ext/quaternion_geometric.hpp>

#include <algorithm>

namespace pellmoor
{
namespace
{

FVector ScaleToUnit(const FVector& vector, float squaredLength)
{
    return vector * (1.0f / std::sqrt(squaredLength));
}

// Drawn in the order z, y, x. Each component is 0 or -1, never 1.
FVector RandomPush()
{
    const int z = -(engine::rand() % 2);
    const int y = -(engine::rand() % 2);
    const int x = -(engine::rand() % 2);
    return {x, y, z};
}

// An axis on which either is not a number counts as equal.
bool DifferOnSomeAxis(const FVector& a, const FVector& b)
{
    return std::islessgreater(a.x, b.x) || std::islessgreater(a.y, b.y) || std::islessgreater(a.z, b.z);
}

// A value that is not a number gives -1.
float ClampToUnit(float value)
{
    return value >= -1.0f ? std::min(value, 1.0f) : -1.0f;
}

} // namespace

Motion Mean(std::span<const Motion> flockmates)
{
    Motion sum;
    for (const Motion& flockmate : flockmates)
    {
        sum.location += flockmate.location;
        sum.velocity += flockmate.velocity;
    }
    const float share = 1.0f / static_cast<float>(flockmates.size());
    return {sum.location * share, sum.velocity * share};
}

FVector Separation(const Motion& boid, std::span<const Motion> flockmates, float rate, float factor)
{
    const auto count = static_cast<float>(flockmates.size());
    FVector sum = kZeroVector;
    for (const Motion& flockmate : flockmates)
    {
        const FVector offset = boid.location - flockmate.location;
        const float distance = glm::length(offset);
        if (distance >= 0.00001f)
        {
            const float weight = (distance * rate + factor) / count;
            sum += offset * (weight > 0.0f ? weight : 0.0f); // Not std::max: a weight that is not a number is 0.
        }
        else // Also a distance that is not a number.
        {
            sum += RandomPush();
        }
    }
    return sum;
}

FVector Alignment(const Motion& boid, const Motion& mean, float factor)
{
    if (!DifferOnSomeAxis(mean.velocity, boid.velocity))
        return kZeroVector;

    const FVector axis = glm::cross(mean.velocity, boid.velocity);
    const float sine = ClampToUnit(glm::length(axis));
    const float cosine = ClampToUnit(glm::dot(boid.velocity, mean.velocity));

    // Not pi, and applied to radians: m_alignmentFactor is tuned against this scale.
    const float angle = ::atan2f(sine, cosine) * 3.1456f * (1.0f / 180.0f);
    return glm::cross(axis, boid.velocity) * angle * factor;
}

FVector Cohesion(const Motion& boid, const Motion& mean, float factor)
{
    return (mean.location - boid.location) * factor;
}

FVector GoalVector(const Motion& boid, const FVector& goal)
{
    // To unit length and back again, which is the plain difference except for its last bits.
    FVector direction = goal - boid.location;
    const float squaredDistance = SquaredLength(direction);
    if (squaredDistance < kNegligibleSquaredLength)
        direction = kZeroVector;
    else if (!std::isnan(squaredDistance))
        direction = ScaleToUnit(direction, squaredDistance);
    return direction * glm::length(boid.location - goal);
}

std::optional<FVector> CappedVelocity(const Motion& boid, float mass, const FVector& force, float seconds,
                                      const FVector& goalVector, float idealSpeed)
{
    if (!(mass > 0.0f))
        return std::nullopt;

    FVector predicted = force * seconds * (1.0f / mass) + boid.velocity;
    const FVector alongGoal = goalVector * (glm::dot(predicted, goalVector) / SquaredLength(goalVector));

    // Negated, so that a projection that is not a number, as at the goal itself, is not capped.
    if (!(glm::length(alongGoal) >= idealSpeed))
        return std::nullopt;

    if (const float squaredSpeed = SquaredLength(predicted); squaredSpeed > kNegligibleSquaredLength)
        predicted = ScaleToUnit(predicted, squaredSpeed);
    const FVector capped = predicted * idealSpeed;
    return IsFinite(capped) ? std::optional(capped) : std::nullopt;
}

Quat TurnTowards(const Quat& rotation, const FVector& velocity, const FRotator& basis, float factor)
{
    const FRotator target = Conv_VectorToRotator(ScaleToUnit(velocity, SquaredLength(velocity))) + basis;
    const Quat blend = QuatSlerp(rotation, RotatorToQuat(target), factor);

    const float squaredLength = glm::dot(blend, blend);
    if (squaredLength < kNegligibleSquaredLength || !std::isfinite(squaredLength))
        return kNoRotation;
    return blend * (1.0f / std::sqrt(squaredLength));
}

} // namespace pellmoor
