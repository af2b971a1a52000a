#pragma once

#include "engine/object/Object.h"
#include "engine/render/RenderResource.h"

namespace engine
{

// Triangles of one colour.
class UStaticMesh : public UObject
{
    DECLARE_CLASS(UObject)

    // From the text of a Wavefront OBJ file, of which only vertices and faces count. Throws ValueError.
    void Build(const std::string& objText, const FVector& color);

    // None until it is built.
    const MeshResourceRef& Resource() const { return m_resource; }

private:
    MeshResourceRef m_resource;
};

} // namespace engine
