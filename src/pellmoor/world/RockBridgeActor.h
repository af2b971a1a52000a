#pragma once

#include "engine/scene/Actor.h"
#include "pellmoor/module/Pellmoor.h"

namespace pellmoor
{

// Once triggered, drives a list of rocks (see URockForRockBridge). Their start delays add up along the list and their
// durations do not, so they overlap.
class ARockBridgeActor : public AActor
{
    DECLARE_CLASS(AActor)

    ARockBridgeActor();

    static void Reflect(ClassBuilder<ARockBridgeActor>& type);

    // Back to idle, after the Blueprint's event: so that event cannot trigger its own bridge.
    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;
    void EndPlay(EEndPlayReason reason) override { Super::EndPlay(reason); }

    // Starts the rocks with the next tick. A second call changes nothing.
    void Trigger() { m_triggered = true; }

    TArray<AActor*> m_rockActor; // An entry that is none, or has no rock component, is passed over.

private:
    void UpdateRocks(float DeltaSeconds);

    bool m_triggered = false;
    float m_elapsed = 0.0f;                      // Seconds since the trigger.
    USceneComponent* m_sceneComponent = nullptr; // A handle for an editor; none in the game.
};

} // namespace pellmoor
