#pragma once

#include "engine/core/Transform.h"
#include "engine/render/RenderResource.h"

#include <string>

namespace engine
{

// Everything that one picture shows, copied out of the world so that the rendering thread touches no live object.
struct Snapshot
{
    struct Batch
    {
        MeshResourceRef mesh;
        TArray<Transform> instances;
    };

    struct TextLine
    {
        std::string utf8;
        Color color;
    };

    IntPoint pictureSize{1}; // Pixels that are drawn.
    IntPoint windowSize{1};  // Pixels that the picture is scaled to fit.
    Transform camera;
    TArray<Batch> batches;
    TArray<TextLine> lines; // From the top down.
};

} // namespace engine
