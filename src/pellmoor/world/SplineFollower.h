#pragma once

#include "engine/scene/SplineComponent.h"
#include "pellmoor/module/Pellmoor.h"

namespace pellmoor
{

// Moves its owner along another actor's spline at a set speed, once or over and over.
class USplineFollower : public UActorComponent
{
    DECLARE_CLASS(UActorComponent)

    USplineFollower();

    static void Reflect(ClassBuilder<USplineFollower>& type);

    void BeginPlay() override;
    void ComponentTick(float DeltaSeconds, TickType tickType, TickFunction& tickFunction) override;

    // The length of the whole spline, not how far the follower has come; 0 while it holds no spline.
    float GetSplineDistance() const;

    // Does not restart a follower that has stopped.
    void SetSpeed(float newSpeed) { m_speed = newSpeed; }

    // Starts over from 0, even on the same actor. None stops the follower, and the other calls keep the last spline.
    void SetSplineActor(AActor* newActor);

    // Moves the owner and not the follower's own distance: while it is moving, the next tick undoes this.
    void TeleportToPositionOnSpline(float distanceOnSpline);

private:
    void TakeSpline();
    void Advance(float seconds);
    void PlaceOwnerAt(float distance) const;

    AActor* m_splineActor = nullptr;
    float m_speed = 0.0f; // Units per second. Backwards, the owner stops at the start but m_distance keeps falling.
    bool m_repeat = false;
    bool m_useRotation = true;

    float m_distance = 0.0f;
    bool m_moving = true; // False once it has reached the end without m_repeat.
    USplineComponent* m_splineComponent = nullptr;
};

} // namespace pellmoor
