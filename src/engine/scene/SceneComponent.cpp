/*
 * Keeps each component's relative and world transforms in step through a tree of parents and
 * children. Setting a relative value recomputes the world transform from the parent's, while
 * setting a world value derives the relative one. Either way the change then runs down through all
 * descendants before the setter returns.
 */
#include "engine/scene/SceneComponent.h"

#include "engine/object/ClassBuilder.h"

namespace engine
{

DEFINE_CLASS(USceneComponent)

void USceneComponent::Reflect(ClassBuilder<USceneComponent>& type)
{
    // Registered with the setters and not as plain fields, so that a write through the property
    // also updates the world transform.
    type.Accessors("RelativeLocation", &USceneComponent::RelativeLocation, &USceneComponent::SetRelativeLocation);
    type.Accessors("RelativeRotation", &USceneComponent::RelativeRotation, &USceneComponent::SetRelativeRotation);
    type.Accessors("RelativeScale3D", &USceneComponent::RelativeScale3D, &USceneComponent::SetRelativeScale3D);
}

// The world value is stored as given and the relative one derived, so that what was set reads back exactly.
void USceneComponent::K2_SetWorldLocation(const FVector& location)
{
    m_world.location = location;
    // With an unrotated, unscaled parent at (100, 0, 0), a world location of (130, 0, 0) gives a
    // relative one of (30, 0, 0).
    m_relative.location = m_parent ? m_parent->m_world.PointToLocal(location) : location;
    // Only the children are recomputed: UpdateWorldTransform would replace the location just set
    // with one that has been through rounding.
    UpdateChildren();
}

void USceneComponent::K2_SetWorldRotation(const Quat& rotation)
{
    m_world.rotation = rotation;
    m_relative.rotation = m_parent ? m_parent->m_world.RotationToLocal(rotation) : rotation;
    UpdateChildren();
}

void USceneComponent::K2_SetRelativeLocationAndRotation(const FVector& location, const Quat& rotation)
{
    m_relative.location = location;
    m_relative.rotation = rotation;
    UpdateWorldTransform();
}

void USceneComponent::SetRelativeLocation(const FVector& location)
{
    K2_SetRelativeLocationAndRotation(location, m_relative.rotation);
}

void USceneComponent::SetRelativeRotation(const FRotator& rotation)
{
    K2_SetRelativeLocationAndRotation(m_relative.location, RotatorToQuat(rotation));
}

void USceneComponent::SetRelativeScale3D(const FVector& scale)
{
    m_relative.scale = scale;
    UpdateWorldTransform();
}

// Meant for a component that has no parent yet, since only the new parent's list is changed.
void USceneComponent::AttachTo(USceneComponent& parent)
{
    m_parent = &parent;
    parent.m_children.push_back(this);
    UpdateWorldTransform();
}

void USceneComponent::UpdateWorldTransform()
{
    const FVector earlierScale = m_world.scale;
    m_world = m_parent ? m_parent->m_world.ChildToWorld(m_relative) : m_relative;
    // The hook runs when m_world is complete but the children still have their old transforms, so
    // an override must not rely on theirs.
    if (m_world.scale != earlierScale)
        OnWorldScaleChanged();
    UpdateChildren();
}

void USceneComponent::UpdateChildren()
{
    for (USceneComponent* child : m_children)
        child->UpdateWorldTransform();
}

} // namespace engine
