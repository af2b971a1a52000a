#include "engine/core/Math.h"

#include <glm/ext/quaternion_double.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine
{

FRotator Conv_VectorToRotator(const FVector& direction)
{
    const float horizontal = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    return {glm::degrees(std::atan2(direction.z, horizontal)), glm::degrees(std::atan2(direction.y, direction.x)), 0};
}

Quat RotatorToQuat(const FRotator& rotator)
{
    // Pitch and roll turn against the sense in which a quaternion turns about Y and X.
    const FVector half = glm::radians(FVector(-rotator.roll, -rotator.pitch, rotator.yaw)) * 0.5f;
    const FVector c = glm::cos(half);
    const FVector s = glm::sin(half);
    return Quat(c.z, 0, 0, s.z) * Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0);
}

FRotator QuatToRotator(const Quat& rotation)
{
    // In double precision: near the vertical, yaw and roll each hang on the last bits, and must still add up.
    const glm::dquat turn = glm::normalize(glm::dquat(rotation));
    const glm::dvec3 forward = turn * glm::dvec3(1, 0, 0);
    const glm::dvec3 right = turn * glm::dvec3(0, 1, 0);
    const glm::dvec3 up = turn * glm::dvec3(0, 0, 1);

    // Adding zero turns -0 into 0.
    const auto angle = [](double y, double x) { return static_cast<float>(glm::degrees(std::atan2(y + 0.0, x))); };
    const double horizontal = std::hypot(forward.x, forward.y);
    if (horizontal < 1e-6)
        return {angle(forward.z, 0.0), angle(-right.x, right.y), 0.0f};
    return {angle(forward.z, horizontal), angle(forward.y, forward.x), angle(-right.z, up.z)};
}

Quat QuatFromEuler(const FVector& euler)
{
    return RotatorToQuat({.pitch = euler.y, .yaw = euler.z, .roll = euler.x});
}

Quat QuatSlerp(const Quat& start, const Quat& end, float factor)
{
    const float cosine = glm::dot(start, end);
    const Quat nearerEnd = cosine < 0.0f ? -end : end;

    // So short an arc is as good as its chord, and its sine is too small to divide by.
    if (std::abs(cosine) > 0.99999f)
        return start * (1.0f - factor) + nearerEnd * factor;

    const float arc = std::acos(std::abs(cosine));
    return (start * std::sin((1.0f - factor) * arc) + nearerEnd * std::sin(factor * arc)) / std::sin(arc);
}

} // namespace engine
