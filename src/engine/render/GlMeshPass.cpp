/*
 * Turns the batches of a snapshot into instanced OpenGL draws. For each batch, Draw converts the
 * transforms to matrices, uploads them to one instance buffer that all meshes share, and draws
 * with the mesh's vertex array, which VertexArrayOf builds on first use and keeps. The vertex
 * shader subtracts the eye before it projects, so the matrix from ViewProjection holds no
 * translation.
 */
#include "engine/render/GlMeshPass.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine
{
namespace
{

constexpr float kVerticalFieldOfView = 55.0f; // Degrees.
constexpr float kNearPlane = 10.0f;

constexpr GLuint kCornerAttribute = 0;
constexpr GLuint kInstanceAttribute = 1; // A matrix: this one and the next three.

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 corner;
layout(location = 1) in mat4 instance;
uniform mat4 viewProjection;
uniform vec3 eye;
out vec3 fromEye;

void main()
{
    fromEye = (instance * vec4(corner, 1.0)).xyz - eye;
    gl_Position = viewProjection * vec4(fromEye, 1.0);
})";

// The normal comes from the triangle itself and faces the eye, so meshes need neither normals nor a winding order.
constexpr const char* kFragmentShader = R"(
const vec3 kToLight = normalize(vec3(-0.45, -0.55, 0.7));
uniform vec3 color;
in vec3 fromEye;
out vec4 pixel;

void main()
{
    vec3 normal = normalize(cross(dFdx(fromEye), dFdy(fromEye)));
    normal = faceforward(normal, fromEye, normal);
    pixel = vec4(color * (0.65 + 0.35 * dot(normal, kToLight)), 1.0);
})";

glm::mat4 ToMatrix(const Transform& transform)
{
    // Applies to a corner from right to left: scale, rotate, move. With scale 2, a quarter turn
    // about Z and location (10, 0, 0), corner (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and then (10,
    // 2, 0).
    const glm::mat4 placed = glm::translate(glm::mat4(1.0f), transform.location) * glm::mat4_cast(transform.rotation);
    return glm::scale(placed, transform.scale);
}

// For points relative to the eye.
glm::mat4 ViewProjection(const Snapshot& snapshot)
{
    // The camera looks along its X, with Y to the right and Z up; OpenGL looks along -Z, with X right and Y up.
    const glm::mat4 toGlAxes(glm::mat3({0, 0, -1}, {1, 0, 0}, {0, 1, 0}));
    // Converted to floats first, since dividing the integers would make the aspect of 1280 by 720
    // come out as 1.
    const glm::vec2 size = snapshot.pictureSize;
    // The conjugate of a unit quaternion is its inverse, so it turns world directions into the
    // camera's. There is no far plane; only what is nearer than kNearPlane is cut off.
    return glm::infinitePerspective(glm::radians(kVerticalFieldOfView), size.x / size.y, kNearPlane) * toGlAxes *
           glm::mat4_cast(glm::conjugate(snapshot.camera.rotation));
}

// Leaves the buffer bound, which VertexArrayOf relies on when it describes the corners.
template <class Element>
void Upload(GLuint buffer, const TArray<Element>& elements, GLenum usage)
{
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), usage);
}

} // namespace

GlMeshPass::GlMeshPass() : m_program(LinkProgram(kVertexShader, kFragmentShader)) {}

void GlMeshPass::Draw(const Snapshot& snapshot)
{
    const glm::mat4 viewProjection = ViewProjection(snapshot);
    glEnable(GL_DEPTH_TEST);
    glUseProgram(m_program);
    glUniformMatrix4fv(glGetUniformLocation(m_program, "viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(glGetUniformLocation(m_program, "eye"), 1, glm::value_ptr(snapshot.camera.location));

    const GLint color = glGetUniformLocation(m_program, "color");
    for (const Snapshot::Batch& batch : snapshot.batches)
    {
        m_instances.clear();
        for (const Transform& instance : batch.instances)
            m_instances.push_back(ToMatrix(instance));
        // Replaces the whole content of the buffer but keeps its name, so vertex arrays built
        // earlier read the new matrices.
        Upload(m_instanceBuffer, m_instances, GL_STREAM_DRAW);

        glUniform3fv(color, 1, glm::value_ptr(batch.mesh->color));
        glBindVertexArray(VertexArrayOf(batch.mesh));
        glDrawArraysInstanced(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.mesh->corners.size()),
                              static_cast<GLsizei>(m_instances.size()));
    }
    // What is drawn next, such as the text of the frame, is not hidden by the meshes' depth.
    glDisable(GL_DEPTH_TEST);
}

GLuint GlMeshPass::VertexArrayOf(const MeshResourceRef& mesh)
{
    // A mesh not seen before gets an entry of 0, which OpenGL never generates as a name.
    GLuint& vertexArray = m_vertexArrays[mesh];
    if (vertexArray != 0)
        return vertexArray;

    vertexArray = GenerateName(glGenVertexArrays);
    glBindVertexArray(vertexArray);
    Upload(GenerateName(glGenBuffers), mesh->corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(kCornerAttribute);
    glVertexAttribPointer(kCornerAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(FVector), nullptr);

    // An attribute remembers the buffer bound when its pointer is set, so this must come after the
    // corners and before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    for (GLuint column = 0; column < 4; ++column)
    {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into a buffer as a pointer.
        const auto* offset = reinterpret_cast<const void*>(column * sizeof(glm::vec4));
        // A matrix takes one attribute for each column: column 2 is attribute 3 and starts 32
        // bytes into the 64.
        glEnableVertexAttribArray(kInstanceAttribute + column);
        glVertexAttribPointer(kInstanceAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4), offset);
        // Steps once for each instance instead of once for each corner.
        glVertexAttribDivisor(kInstanceAttribute + column, 1);
    }
    return vertexArray;
}

} // namespace engine
