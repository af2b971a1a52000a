/*
 * Turns a time into the position and rotation of a mesh on a spline. UpdateRock picks the phase,
 * PlaceAt sets the location and Shake the rotation, with NormalisedTime scaling each phase to the
 * curves' range. The pose follows from the time and the rotation kept at begin play, so calls may
 * skip or repeat times; only m_risen remembers an earlier call.
 */
#include "pellmoor/world/RockForRockBridge.h"

#include "engine/object/ClassBuilder.h"
#include "pellmoor/module/DebugMessage.h"

namespace pellmoor
{
namespace
{

// From 0 to 1. Of a phase without length, no time is 0, since 0 / 0 is not a number, and any more is 1.
float NormalisedTime(float time, float duration)
{
    const float share = time / duration;
    // Of a phase of 4 seconds, 1 second gives 0.25, and 5 seconds give 1.25, which is cut to 1.
    return share >= 0.0f ? std::min(share, 1.0f) : 0.0f;
}

} // namespace

DEFINE_CLASS(URockForRockBridge)

void URockForRockBridge::Reflect(ClassBuilder<URockForRockBridge>& type)
{
    type.Attributes(ClassFlags::Exported);
    type.Property("m_startDelay", &URockForRockBridge::m_startDelay);
    type.Property("m_splineDuration", &URockForRockBridge::m_splineDuration);
    type.Property("m_shakeDuration", &URockForRockBridge::m_shakeDuration);
    type.Property("m_rotationScale", &URockForRockBridge::m_rotationScale);
    type.Property("m_rotationSpeed", &URockForRockBridge::m_rotationSpeed);
    type.Property("m_initialShakeCurve", &URockForRockBridge::m_initialShakeCurve);
    type.Property("m_movingShakeCurve", &URockForRockBridge::m_movingShakeCurve);
    type.PrivateProperty("m_translationCurve", &URockForRockBridge::m_translationCurve);
}

URockForRockBridge::URockForRockBridge() : Super(FObjectInitializer::Get())
{
    bWantsBeginPlay = true;
    PrimaryComponentTick.bCanEverTick = true;
}

void URockForRockBridge::BeginPlay()
{
    Super::BeginPlay();
    m_splineComponent = GetOwner()->GetComponentByClass<USplineComponent>();
    m_meshComponent = GetOwner()->GetComponentByClass<UStaticMeshComponent>();
    m_risen = false;
    // Must be read before the first UpdateRock, which may already turn the mesh.
    if (m_meshComponent)
        m_initialRotation = m_meshComponent->K2_GetComponentRotation();
    // Without a shaking phase, time 0 is already travel. The flag keeps "RisingRock" from being
    // called here, and leaves it to the next call.
    UpdateRock(0.0f, m_meshComponent, true);
}

void URockForRockBridge::ComponentTick(float DeltaSeconds, TickType tickType, TickFunction& tickFunction)
{
    Super::ComponentTick(DeltaSeconds, tickType, tickFunction);
    if (!m_splineComponent)
        ShowDebugMessage("Error: No Spline Component.");
    else if (!m_meshComponent)
        ShowDebugMessage("Error: No Static Mesh Component.");
    else if (!m_translationCurve)
        ShowDebugMessage("Error: No Curve.");
}

float URockForRockBridge::GetDistanceAtTime(float travelTime)
{
    if (!FindSpline() || !m_translationCurve)
        return 0.0f;
    // The curve's value is not limited here: 0.5 on a spline of 800 units is 400, and 1.5 would
    // ask for 1200.
    return m_translationCurve->GetFloatValue(NormalisedTime(travelTime, m_splineDuration)) *
           m_splineComponent->GetSplineLength();
}

void URockForRockBridge::UpdateRock(float time, UStaticMeshComponent* mesh, bool initial)
{
    if (!FindSpline() || !mesh)
        return;

    // With 2 seconds of shaking and 4 of travel, time 1.5 gives -0.5 and still shakes, while time
    // 3 gives 1, a quarter of the travel.
    const float travelTime = time - m_shakeDuration;
    if (travelTime >= 0.0f)
    {
        if (!m_risen && !initial)
        {
            m_risen = true; // First, in case the function leads back here.
            GetOwner()->CallFunctionByName("RisingRock");
        }
        PlaceAt(*mesh, GetDistanceAtTime(travelTime));
        if (m_movingShakeCurve)
            Shake(*mesh, *m_movingShakeCurve, travelTime, m_splineDuration);
    }
    else if (m_initialShakeCurve) // Without one, the mesh is not even moved to the start.
    {
        PlaceAt(*mesh, 0.0f);
        Shake(*mesh, *m_initialShakeCurve, time, m_shakeDuration);
    }
}

bool URockForRockBridge::FindSpline()
{
    // Looks again for as long as none is held, so a call that comes ahead of BeginPlay can still
    // find the spline.
    if (!m_splineComponent && GetOwner())
        m_splineComponent = GetOwner()->GetComponentByClass<USplineComponent>();
    return m_splineComponent != nullptr;
}

void URockForRockBridge::PlaceAt(UStaticMeshComponent& mesh, float distance) const
{
    mesh.K2_SetWorldLocation(
        m_splineComponent->GetLocationAtDistanceAlongSpline(distance, ESplineCoordinateSpace::World));
}

void URockForRockBridge::Shake(UStaticMeshComponent& mesh, const UCurveVector& curve, float time, float duration) const
{
    const FVector euler = curve.GetVectorValue(NormalisedTime(time, duration));
    // The right-hand rotation applies first, which makes the shake turn about the rock's own axes.
    // Swapped, it would turn about the world's.
    mesh.K2_SetWorldRotation(RotatorToQuat(m_initialRotation) * QuatFromEuler(euler));
}

} // namespace pellmoor
