/*
 * Supplies the base behaviour of components, which is to raise the matching Blueprint event at
 * begin play, tick and end play. The constructor looks the events up on the class, so that the
 * actor can skip components without a listener.
 */
#include "engine/scene/ActorComponent.h"

#include "engine/object/ClassBuilder.h"
#include "engine/scene/Actor.h"

namespace engine
{

DEFINE_CLASS(UActorComponent)

void UActorComponent::Reflect(ClassBuilder<UActorComponent>& type)
{
    type.Attributes(ClassFlags::Abstract | ClassFlags::InstancedByDefault);
    type.Function("SetActive", &UActorComponent::SetActive, "active");
}

UActorComponent::UActorComponent(const FObjectInitializer& initializer)
    : Super(initializer),
      bWantsBeginPlay(GetClass()->FindFunction(ReceiveBeginPlay) || GetClass()->FindFunction(ReceiveEndPlay)),
      PrimaryComponentTick{GetClass()->FindFunction(ReceiveTick) != nullptr}, m_owner(Cast<AActor>(GetOuter()))
{
}

World* UActorComponent::ComponentWorld() const
{
    return m_owner ? m_owner->GetWorld() : nullptr;
}

void UActorComponent::BeginPlay()
{
    m_begunPlay = true;
    CallFunctionByName(ReceiveBeginPlay);
}

void UActorComponent::ComponentTick(float /*DeltaSeconds*/, TickType /*tickType*/, TickFunction& /*tickFunction*/)
{
    CallFunctionByName(ReceiveTick);
}

void UActorComponent::EndPlay(EEndPlayReason /*reason*/)
{
    // Raised before the flag is cleared, so HasBegunPlay() is still true inside the event.
    CallFunctionByName(ReceiveEndPlay);
    m_begunPlay = false;
}

} // namespace engine
