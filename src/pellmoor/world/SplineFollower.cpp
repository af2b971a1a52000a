/*
 * Keeps a distance along a spline and puts the owner there on each tick while it moves. TakeSpline
 * fetches the spline from the actor, at begin play or when SetSplineActor names another;
 * ComponentTick then lets Advance change m_distance and clear m_moving at the end, before it
 * places the owner. Teleporting goes straight to PlaceOwnerAt and leaves that state alone.
 */
#include "pellmoor/world/SplineFollower.h"

#include "engine/object/ClassBuilder.h"
#include "engine/scene/Actor.h"

namespace pellmoor
{

DEFINE_CLASS(USplineFollower)

void USplineFollower::Reflect(ClassBuilder<USplineFollower>& type)
{
    type.Attributes(ClassFlags::Exported);
    type.PrivateProperty("m_splineActor", &USplineFollower::m_splineActor);
    type.PrivateProperty("m_speed", &USplineFollower::m_speed);
    type.PrivateProperty("m_repeat", &USplineFollower::m_repeat);
    type.PrivateProperty("m_useRotation", &USplineFollower::m_useRotation);
    type.Function("GetSplineDistance", &USplineFollower::GetSplineDistance);
    type.Function("SetSpeed", &USplineFollower::SetSpeed, "newSpeed");
    type.Function("SetSplineActor", &USplineFollower::SetSplineActor, "newActor");
    type.Function("TeleportToPositionOnSpline", &USplineFollower::TeleportToPositionOnSpline, "distanceOnSpline");
}

USplineFollower::USplineFollower() : Super(FObjectInitializer::Get())
{
    bWantsBeginPlay = true;
    PrimaryComponentTick.bCanEverTick = true;
}

void USplineFollower::BeginPlay()
{
    Super::BeginPlay();
    TakeSpline();
}

void USplineFollower::ComponentTick(float DeltaSeconds, TickType tickType, TickFunction& tickFunction)
{
    Super::ComponentTick(DeltaSeconds, tickType, tickFunction);
    // The actor is checked as well as the spline, because TakeSpline keeps the old spline when the
    // actor is none.
    if (!IsActive() || !m_moving || !m_splineActor || !m_splineComponent)
        return;

    // May clear m_moving, but the owner is still placed below in this tick, so it comes to rest
    // exactly on the end.
    Advance(DeltaSeconds);
    PlaceOwnerAt(m_distance);
    if (m_useRotation)
        GetOwner()->K2_SetActorRotation(
            m_splineComponent->GetRotationAtDistanceAlongSpline(m_distance, ESplineCoordinateSpace::World));
}

float USplineFollower::GetSplineDistance() const
{
    return m_splineComponent ? m_splineComponent->GetSplineLength() : 0.0f;
}

void USplineFollower::SetSplineActor(AActor* newActor)
{
    m_splineActor = newActor;
    m_distance = 0.0f;
    m_moving = true;
    TakeSpline();
}

void USplineFollower::TeleportToPositionOnSpline(float distanceOnSpline)
{
    if (!m_splineComponent)
        return;

    // Not std::clamp: a distance that is not a number is the start.
    const float limited = std::min(distanceOnSpline, m_splineComponent->GetSplineLength());
    // On a spline of 500 units, 700 becomes 500 and -20 becomes 0. The order of the arguments to
    // std::min matters: it returns the first when the comparison fails, so what is not a number
    // gets as far as this test, which makes it 0.
    PlaceOwnerAt(limited > 0.0f ? limited : 0.0f);
}

void USplineFollower::TakeSpline()
{
    if (m_splineActor)
        m_splineComponent = m_splineActor->GetComponentByClass<USplineComponent>();
}

void USplineFollower::Advance(float seconds)
{
    // From 100, half a second at 300 units per second gives 250. On a spline of 240 a repeat goes
    // on from 0, not from 10.
    m_distance = seconds * m_speed + m_distance;
    const float length = m_splineComponent->GetSplineLength();
    if (length > m_distance)
        return;

    // The end, which a distance that is not a number also counts as. A repeat drops the overshoot.
    m_distance = m_repeat ? 0.0f : length;
    // Once this is false, ticks do nothing until SetSplineActor sets it again.
    m_moving = m_repeat;
}

void USplineFollower::PlaceOwnerAt(float distance) const
{
    GetOwner()->K2_SetActorLocation(
        m_splineComponent->GetLocationAtDistanceAlongSpline(distance, ESplineCoordinateSpace::World));
}

} // namespace pellmoor
