#pragma once

#include "engine/render/GlProgram.h"
#include "engine/render/Snapshot.h"

#include <glm/mat4x4.hpp>

namespace engine
{

// Draws a snapshot's meshes, flat-shaded under one light, with one instanced draw for each mesh.
class GlMeshPass
{
public:
    GlMeshPass();

    void Draw(const Snapshot& snapshot);

private:
    GLuint VertexArrayOf(const MeshResourceRef& mesh);

    GLuint m_program;
    GLuint m_instanceBuffer = GenerateName(glGenBuffers);
    TMap<MeshResourceRef, GLuint> m_vertexArrays;
    TArray<glm::mat4> m_instances; // Scratch.
};

} // namespace engine
