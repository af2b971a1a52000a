#include "engine/scene/SplineComponent.h"

#include "engine/object/ClassBuilder.h"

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

FVector USplineComponent::GetLocationAtDistanceAlongSpline(float distance, ESplineCoordinateSpace space) const
{
    const Transform& toWorld = K2_GetComponentToWorld();
    const FVector local = m_path.LocationAt(distance);
    return space == ESplineCoordinateSpace::World ? toWorld.rotation * local + toWorld.location : local;
}

FRotator USplineComponent::GetRotationAtDistanceAlongSpline(float distance, ESplineCoordinateSpace space) const
{
    const Transform& toWorld = K2_GetComponentToWorld();
    const FVector local = m_path.DirectionAt(distance);
    return Conv_VectorToRotator(space == ESplineCoordinateSpace::World ? toWorld.rotation * local : local);
}

void USplineComponent::Measure()
{
    m_path = SplinePath(m_points, m_closedLoop, K2_GetComponentToWorld().scale);
}

} // namespace engine
