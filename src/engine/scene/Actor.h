#pragma once

#include "engine/scene/SceneComponent.h"

#include <memory>

namespace engine
{

// Something in a world, made of components. Its world owns it.
class AActor : public UObject
{
    DECLARE_CLASS(UObject)

    explicit AActor(const FObjectInitializer& initializer = FObjectInitializer::Get());

    // None for a default object.
    World* GetWorld() const { return m_world; }

    // An actor has all its components before it begins play, and keeps them.
    const TArray<std::unique_ptr<UActorComponent>>& Components() const { return m_components; }
    UActorComponent* FindComponent(FName name) const;

    // The first that is a T, or none.
    template <class T>
    T* GetComponentByClass() const
    {
        return static_cast<T*>(GetComponentByClass(T::StaticClass()));
    }
    UActorComponent* GetComponentByClass(const UClass* type) const;

    // The first scene component, to which the others are attached. An actor without one stands at the origin, and the
    // three setters below do nothing.
    USceneComponent* RootComponent() const { return m_root; }
    FVector GetActorLocation() const { return m_root ? m_root->K2_GetComponentLocation() : kZeroVector; }
    void K2_SetActorLocation(const FVector& location);
    void K2_SetActorRotation(const FRotator& rotation);
    void SetActorScale3D(const FVector& scale);

    bool IsCollisionEnabled() const { return m_collisionEnabled; }
    void SetActorEnableCollision(bool enabled) { m_collisionEnabled = enabled; }

    // The base versions raise the Blueprint events. Components begin play before their actor's event and end after it.
    virtual void BeginPlay();
    virtual void Tick(float DeltaSeconds);
    virtual void EndPlay(EEndPlayReason reason);

    // Starts out on only when a Blueprint listens for the event.
    TickFunction PrimaryActorTick;

private:
    friend class World;

    void AddComponent(std::unique_ptr<UActorComponent> component);
    void TickWithComponents(float deltaSeconds);

    TArray<std::unique_ptr<UActorComponent>> m_components;
    USceneComponent* m_root = nullptr;
    World* m_world = nullptr;
    const AActor* m_spawner = nullptr; // The actor in whose tick it was created, if any.
    bool m_collisionEnabled = true;
    bool m_begunPlay = false;
};

} // namespace engine
