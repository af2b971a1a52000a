#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <limits>

namespace engine
{

// X is forward, Y right, Z up.
using FVector = glm::vec3;
using Quat = glm::quat;
using IntPoint = glm::ivec2;

inline constexpr auto kLargestFloat = static_cast<double>(std::numeric_limits<float>::max());
inline constexpr FVector kZeroVector{0.0f};
inline constexpr FVector kForward{1.0f, 0.0f, 0.0f};
inline constexpr Quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Degrees. Turns by roll, then pitch, then yaw: positive yaw turns X towards Y, pitch X towards Z, roll Z towards Y.
struct FRotator
{
    float pitch = 0.0f;
    float yaw = 0.0f;
    float roll = 0.0f;

    FRotator operator+(const FRotator& other) const
    {
        return {pitch + other.pitch, yaw + other.yaw, roll + other.roll};
    }
};

inline float SquaredLength(const FVector& vector)
{
    return glm::dot(vector, vector);
}

inline bool IsFinite(const FVector& vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

// The heading of a direction of any length, with roll 0.
FRotator Conv_VectorToRotator(const FVector& direction);

Quat RotatorToQuat(const FRotator& rotator);

// Pitch within ±90, yaw and roll within ±180. Looking straight up or down, the whole turn is given as yaw.
FRotator QuatToRotator(const Quat& rotation);

// X is the roll, Y the pitch and Z the yaw, in degrees.
Quat QuatFromEuler(const FVector& euler);

// The spherical blend along the shorter arc. The result is not normalised.
Quat QuatSlerp(const Quat& start, const Quat& end, float factor);

} // namespace engine
