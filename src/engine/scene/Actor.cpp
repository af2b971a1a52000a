/*
 * Runs an actor's life: components are added, play begins, each frame ticks the actor and then its
 * components, and play ends. The m_begunPlay flag gates ticking and ending. The transform setters
 * pass everything on to the root component.
 */
#include "engine/scene/Actor.h"

#include "engine/object/ClassBuilder.h"

namespace engine
{

DEFINE_CLASS(AActor)

AActor::AActor(const FObjectInitializer& initializer)
    : Super(initializer), PrimaryActorTick{GetClass()->FindFunction(ReceiveTick) != nullptr}
{
}

// Searches in the order of adding, so the first of several equal names wins; null when there is
// none.
UActorComponent* AActor::FindComponent(FName name) const
{
    for (const std::unique_ptr<UActorComponent>& component : m_components)
    {
        if (component->GetName() == name)
            return component.get();
    }
    return nullptr;
}

UActorComponent* AActor::GetComponentByClass(const UClass* type) const
{
    for (const std::unique_ptr<UActorComponent>& component : m_components)
    {
        if (component->GetClass()->IsChildOf(type))
            return component.get();
    }
    return nullptr;
}

void AActor::K2_SetActorLocation(const FVector& location)
{
    if (m_root)
        m_root->K2_SetWorldLocation(location);
}

void AActor::K2_SetActorRotation(const FRotator& rotation)
{
    if (m_root)
        m_root->K2_SetWorldRotation(RotatorToQuat(rotation));
}

void AActor::SetActorScale3D(const FVector& scale)
{
    if (m_root)
        m_root->SetRelativeScale3D(scale);
}

// An override must call this version: without the flag the actor neither ticks nor gets its end
// event. Components that do not want the call are skipped here, and EndPlay then passes over them
// as well.
void AActor::BeginPlay()
{
    m_begunPlay = true;
    for (const std::unique_ptr<UActorComponent>& component : m_components)
    {
        if (component->bWantsBeginPlay)
            component->BeginPlay();
    }
    CallFunctionByName(ReceiveBeginPlay);
}

void AActor::Tick(float /*DeltaSeconds*/)
{
    CallFunctionByName(ReceiveTick);
}

// Does nothing before play has begun or when called a second time. The flag is cleared last, so it
// is still set while the events run.
void AActor::EndPlay(EEndPlayReason reason)
{
    if (!m_begunPlay)
        return;
    CallFunctionByName(ReceiveEndPlay);
    for (const std::unique_ptr<UActorComponent>& component : m_components)
    {
        if (component->HasBegunPlay())
            component->EndPlay(reason);
    }
    m_begunPlay = false;
}

void AActor::AddComponent(std::unique_ptr<UActorComponent> component)
{
    if (auto* scene = Cast<USceneComponent>(component.get()))
    {
        // Later scene components all hang directly from the root, whatever their number.
        if (m_root)
            scene->AttachTo(*m_root);
        else
            m_root = scene;
    }
    // The hook runs last, when the component is attached and stored. Moving the pointer leaves the
    // object where it is, so m_root stays valid.
    m_components.emplace_back(std::move(component))->OnAddedToActor();
}

void AActor::TickWithComponents(float deltaSeconds)
{
    if (!m_begunPlay)
        return;
    if (PrimaryActorTick.bCanEverTick)
        Tick(deltaSeconds);
    for (const std::unique_ptr<UActorComponent>& component : m_components)
    {
        if (component->PrimaryComponentTick.bCanEverTick)
            component->ComponentTick(deltaSeconds, TickType::Frame, component->PrimaryComponentTick);
    }
}

} // namespace engine
