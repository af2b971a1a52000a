#pragma once

#include "engine/object/Object.h"
#include "engine/scene/Play.h"

namespace engine
{

class AActor;
class World;

// A piece of an actor's behaviour. Its actor owns it.
class UActorComponent : public UObject
{
    DECLARE_CLASS(UObject)

    explicit UActorComponent(const FObjectInitializer& initializer = FObjectInitializer::Get());

    static void Reflect(ClassBuilder<UActorComponent>& type);

    // Both are none for a default object.
    AActor* GetOwner() const { return m_owner; }
    World* ComponentWorld() const;

    // An inactive component still ticks; what it then leaves undone is up to its class.
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }

    bool HasBegunPlay() const { return m_begunPlay; }

    // Once it has its properties and its place in its owner.
    virtual void OnAddedToActor() {}

    // The base versions raise the Blueprint events.
    virtual void BeginPlay();
    virtual void ComponentTick(float DeltaSeconds, TickType tickType, TickFunction& tickFunction);
    virtual void EndPlay(EEndPlayReason reason);

    // Both start out true only when a Blueprint listens for the event.
    bool bWantsBeginPlay;
    TickFunction PrimaryComponentTick;

private:
    AActor* m_owner;
    bool m_active = true;
    bool m_begunPlay = false;
};

} // namespace engine
