/*
 * Holds a placement and maps points and rotations between its own space and the one around it.
 * PointToLocal undoes the steps of PointToWorld in reverse order.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine
{

// Scales, then turns, then moves.
struct Transform
{
    FVector location = kZeroVector;
    Quat rotation = kNoRotation;
    FVector scale{1.0f};

    FVector PointToWorld(const FVector& point) const { return rotation * (scale * point) + location; }

    // An axis that the scale has collapsed gives 0.
    FVector PointToLocal(const FVector& point) const
    {
        // Passing no rotation yields the conjugate of this rotation, which is its inverse only
        // while the quaternion has unit length.
        FVector local = RotationToLocal(kNoRotation) * (point - location);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] = scale[axis] == 0.0f ? 0.0f : local[axis] / scale[axis];
        return local;
    }

    Quat RotationToLocal(const Quat& world) const
    {
        return Quat(rotation.w, -rotation.x, -rotation.y, -rotation.z) * world;
    }

    Transform ChildToWorld(const Transform& child) const
    {
        // The child's rotation stands on the right because it applies first.
        return {PointToWorld(child.location), rotation * child.rotation, scale * child.scale};
    }
};

} // namespace engine
