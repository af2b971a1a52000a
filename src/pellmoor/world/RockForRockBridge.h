#pragma once

#include "engine/assets/CurveFloat.h"
#include "engine/assets/CurveVector.h"
#include "engine/scene/SplineComponent.h"
#include "engine/scene/StaticMeshComponent.h"
#include "pellmoor/module/Pellmoor.h"

namespace pellmoor
{

// Poses its owner's mesh for any instant of a timeline: first it shakes at the start of the owner's spline, then it
// travels along it. The rock keeps no time of its own; an ARockBridgeActor hands it the time.
class URockForRockBridge : public UActorComponent
{
    DECLARE_CLASS(UActorComponent)

    URockForRockBridge();

    static void Reflect(ClassBuilder<URockForRockBridge>& type);

    // Takes the owner's spline and mesh, and sets the starting pose.
    void BeginPlay() override;

    // Only reports a missing spline, mesh or translation curve, on screen.
    void ComponentTick(float DeltaSeconds, TickType tickType, TickFunction& tickFunction) override;

    void EndPlay(EEndPlayReason reason) override { Super::EndPlay(reason); }

    float GetTotalDuration() const { return m_shakeDuration + m_splineDuration; }

    // Along the spline, that many seconds after the shaking ends.
    float GetDistanceAtTime(float travelTime);

    // The time is in seconds since the timeline began. The first call that reaches the travel phase, and is not the
    // initial one, calls the owner's function "RisingRock".
    void UpdateRock(float time, UStaticMeshComponent* mesh, bool initial);

    UStaticMeshComponent* m_meshComponent = nullptr; // The owner's, taken at begin play.

    float m_startDelay = 0.0f;     // Seconds after the start of the rock before it in the bridge's list.
    float m_splineDuration = 1.0f; // Seconds of travel.
    float m_shakeDuration = 0.0f;  // Seconds of shaking before that.
    float m_rotationScale = 0.0f;  // Nothing reads these two, but content may set them.
    float m_rotationSpeed = 0.0f;

    // Roll, pitch and yaw in degrees, about the rock's own axes, over a time of 0 to 1 for the whole phase.
    UCurveVector* m_initialShakeCurve = nullptr;
    UCurveVector* m_movingShakeCurve = nullptr;

private:
    bool FindSpline();
    void PlaceAt(UStaticMeshComponent& mesh, float distance) const;
    void Shake(UStaticMeshComponent& mesh, const UCurveVector& curve, float time, float duration) const;

    UCurveFloat* m_translationCurve = nullptr; // The share of the spline's length, over a travel time of 0 to 1.

    USplineComponent* m_splineComponent = nullptr;
    FRotator m_initialRotation; // The mesh's at begin play; every shake starts from it.
    bool m_risen = false;
};

} // namespace pellmoor
