/*
 * Connects a spline's points to its actor's transform. Every change of points, loop or world scale
 * rebuilds m_path, while queries take a place on that path and apply the current rotation and
 * location.
 */
#include "engine/scene/SplineComponent.h"

#include "engine/object/ClassBuilder.h"

#include <glm/common.hpp>
#include <glm/ext/quaternion_double.hpp>

namespace engine
{

DEFINE_CLASS(USplineComponent)

void USplineComponent::Reflect(ClassBuilder<USplineComponent>& type)
{
    type.Accessors("Points", &USplineComponent::Points, &USplineComponent::SetPoints);
    type.Accessors("ClosedLoop", &USplineComponent::IsClosedLoop, &USplineComponent::SetClosedLoop);
}

void USplineComponent::SetPoints(TArray<FVector> points)
{
    m_points = std::move(points);
    Measure();
}

void USplineComponent::SetClosedLoop(bool closedLoop)
{
    m_closedLoop = closedLoop;
    Measure();
}

FVector USplineComponent::GetLocationAtDistanceAlongSpline(float distance, ESplineCoordinateSpace /*space*/) const
{
    // The path has the scale already.
    const Transform& toWorld = K2_GetComponentToWorld();
    // Worked out in doubles and clamped below, so that the result still fits into floats.
    const glm::dvec3 world = glm::dquat(toWorld.rotation) * m_path.LocationAt(distance) + glm::dvec3(toWorld.location);
    return glm::clamp(world, -kLargestFloat, kLargestFloat);
}

FRotator USplineComponent::GetRotationAtDistanceAlongSpline(float distance, ESplineCoordinateSpace /*space*/) const
{
    // A direction takes the rotation only; the location has no bearing on it.
    return Conv_VectorToRotator(K2_GetComponentToWorld().rotation * m_path.DirectionAt(distance));
}

void USplineComponent::Measure()
{
    // Scale is built into the path because it changes arc lengths: points 100 apart at scale 2
    // give a length of 200. Moving or turning does not, so neither needs a new measurement.
    m_path = SplinePath(m_points, m_closedLoop, K2_GetComponentToWorld().scale);
}

} // namespace engine
