/*
 * Registers the component's class and exposes its mesh pointer to reflection as the property
 * StaticMesh.
 */
#include "engine/scene/StaticMeshComponent.h"

#include "engine/object/ClassBuilder.h"

namespace engine
{

DEFINE_CLASS(UStaticMeshComponent)

void UStaticMeshComponent::Reflect(ClassBuilder<UStaticMeshComponent>& type)
{
    type.PrivateProperty("StaticMesh", &UStaticMeshComponent::m_mesh);
}

} // namespace engine
