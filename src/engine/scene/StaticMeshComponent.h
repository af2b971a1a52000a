#pragma once

#include "engine/assets/StaticMesh.h"
#include "engine/scene/SceneComponent.h"

namespace engine
{

// Shows a mesh, or nothing while it has none.
class UStaticMeshComponent : public USceneComponent
{
    DECLARE_CLASS(USceneComponent)

    static void Reflect(ClassBuilder<UStaticMeshComponent>& type);

    UStaticMesh* GetStaticMesh() const { return m_mesh; }
    void SetStaticMesh(UStaticMesh* mesh) { m_mesh = mesh; }

private:
    UStaticMesh* m_mesh = nullptr;
};

} // namespace engine
