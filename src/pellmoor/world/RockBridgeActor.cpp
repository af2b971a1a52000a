#include "pellmoor/world/RockBridgeActor.h"

#include "engine/object/ClassBuilder.h"
#include "engine/object/Subobject.h"
#include "pellmoor/world/RockForRockBridge.h"

namespace pellmoor
{

DEFINE_CLASS(ARockBridgeActor)

void ARockBridgeActor::Reflect(ClassBuilder<ARockBridgeActor>& type)
{
    type.Attributes(ClassFlags::Exported);
    type.Property("m_rockActor", &ARockBridgeActor::m_rockActor);
    type.PrivateProperty("m_sceneComponent", &ARockBridgeActor::m_sceneComponent,
                         CPF_ExportObject | CPF_InstancedReference);
    type.Function("Trigger", &ARockBridgeActor::Trigger);
}

ARockBridgeActor::ARockBridgeActor()
    : m_sceneComponent(CreateEditorOnlySubobject<USceneComponent>(*this, "SceneDefault"))
{
    PrimaryActorTick.bCanEverTick = true;
}

void ARockBridgeActor::BeginPlay()
{
    Super::BeginPlay();
    m_elapsed = 0.0f;
    m_triggered = false;
}

void ARockBridgeActor::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    if (m_triggered)
        UpdateRocks(DeltaSeconds);
}

void ARockBridgeActor::UpdateRocks(float DeltaSeconds)
{
    m_elapsed += DeltaSeconds;
    float startDelay = 0.0f;
    for (const AActor* actor : m_rockActor)
    {
        auto* rock = actor ? actor->GetComponentByClass<URockForRockBridge>() : nullptr;
        if (!rock)
            continue;

        // A rock is posed while it waits too, at time 0, so one that does not shake "rises" ahead of its delay.
        // Not std::clamp: a time that is not a number is 0, and a negative duration wins over that bound.
        startDelay += rock->m_startDelay;
        const float sinceStart = m_elapsed - startDelay;
        const float time = std::min(sinceStart >= 0.0f ? sinceStart : 0.0f, rock->GetTotalDuration());
        rock->UpdateRock(time, rock->m_meshComponent, false);
    }
}

} // namespace pellmoor
