#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <memory>

// Resources never change once they are made, and whoever uses one shares its ownership. So any thread may read them,
// a queued command cannot outlive one, and they can be loaded before there is a device: a device makes its own copy
// the first time it meets one.
namespace engine
{

// Four floats for each texel.
struct Texture
{
    IntPoint size{1};
    LinearColor fill; // What it holds until something is drawn into it.
};
using TextureRef = std::shared_ptr<const Texture>;

// The rendering side of a render-target asset.
struct TargetResource
{
    TextureRef renderTargetTexture;
};
using TargetResourceRef = std::shared_ptr<const TargetResource>;

struct MeshResource
{
    TArray<FVector> corners; // Three for each triangle.
    FVector color{1.0f};     // Red, green and blue, 0 to 1.
};
using MeshResourceRef = std::shared_ptr<const MeshResource>;

} // namespace engine
