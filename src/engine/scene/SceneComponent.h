#pragma once

#include "engine/core/Transform.h"
#include "engine/scene/ActorComponent.h"

namespace engine
{

// A component with a place in the world. Moves take effect at once, for its children too, and sweep nothing aside.
class USceneComponent : public UActorComponent
{
    DECLARE_CLASS(UActorComponent)

    static void Reflect(ClassBuilder<USceneComponent>& type);

    const Transform& K2_GetComponentToWorld() const { return m_world; }
    const FVector& K2_GetComponentLocation() const { return m_world.location; }
    FRotator K2_GetComponentRotation() const { return QuatToRotator(m_world.rotation); }

    // Relative to its parent; a root's are its world values.
    const FVector& RelativeLocation() const { return m_relative.location; }
    FRotator RelativeRotation() const { return QuatToRotator(m_relative.rotation); }
    const FVector& RelativeScale3D() const { return m_relative.scale; }

    // Rotations must have unit length.
    void K2_SetWorldLocation(const FVector& location);
    void K2_SetWorldRotation(const Quat& rotation);
    void K2_SetRelativeLocationAndRotation(const FVector& location, const Quat& rotation);
    void SetRelativeLocation(const FVector& location);
    void SetRelativeRotation(const FRotator& rotation);
    void SetRelativeScale3D(const FVector& scale);

    // Keeps the relative transform.
    void AttachTo(USceneComponent& parent);

protected:
    virtual void OnWorldScaleChanged() {}

private:
    void UpdateWorldTransform();
    void UpdateChildren();

    Transform m_world;
    Transform m_relative;
    USceneComponent* m_parent = nullptr;
    TArray<USceneComponent*> m_children;
};

} // namespace engine
