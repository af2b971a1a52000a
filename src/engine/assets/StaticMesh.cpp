/*
 * Turns OBJ text into a flat list of triangle corners, three to a triangle, and keeps it with a
 * colour as a shared resource. Build parses the text twice, through Parse and FaceCorners, and any
 * fault surfaces as a ValueError.
 */
#include "engine/assets/StaticMesh.h"

#include "engine/object/ClassBuilder.h"

#include <tiny_obj_loader.h>

namespace engine
{
namespace
{

tinyobj::ObjReader Parse(const std::string& objText, bool triangulate)
{
    tinyobj::ObjReaderConfig config;
    config.triangulate = triangulate;
    config.vertex_color = false;

    tinyobj::ObjReader reader;
    if (!reader.ParseFromString(objText, "", config))
        throw ValueError("not an OBJ file: " + reader.Error().substr(0, reader.Error().find('\n')));
    return reader;
}

TArray<FVector> FaceCorners(const tinyobj::ObjReader& reader)
{
    const TArray<float>& coordinates = reader.GetAttrib().vertices;
    TArray<FVector> corners;
    for (const tinyobj::shape_t& shape : reader.GetShapes())
    {
        for (const tinyobj::index_t& index : shape.mesh.indices)
        {
            const auto vertex = static_cast<size_t>(index.vertex_index);
            // A negative index wraps round to a huge size_t, so this one comparison refuses it
            // too.
            if (vertex >= coordinates.size() / 3)
                throw ValueError("a face uses a vertex that the file does not have");
            // Coordinates lie flat as x, y, z: vertex 2 is at 6, 7 and 8.
            corners.emplace_back(coordinates[3 * vertex], coordinates[3 * vertex + 1], coordinates[3 * vertex + 2]);
            if (!IsFinite(corners.back()))
                throw ValueError("a vertex is not finite");
        }
    }
    return corners;
}

} // namespace

DEFINE_CLASS(UStaticMesh)

void UStaticMesh::Build(const std::string& objText, const FVector& color)
{
    // Checked whole first: cutting faces into triangles drops the broken ones without failing.
    FaceCorners(Parse(objText, false));

    TArray<FVector> corners = FaceCorners(Parse(objText, true));
    if (corners.empty())
        throw ValueError("the file has no faces");
    // Reached only when all checks have passed, so a failed Build leaves the earlier resource in
    // place.
    m_resource = std::make_shared<MeshResource>(MeshResource{std::move(corners), color});
}

} // namespace engine
