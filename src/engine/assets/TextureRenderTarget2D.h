#pragma once

#include "engine/object/Object.h"
#include "engine/render/RenderResource.h"

namespace engine
{

// A texture that can be drawn into.
class UTextureRenderTarget2D : public UObject
{
    DECLARE_CLASS(UObject)

    static constexpr int32 kLargestSide = 4096; // Texels; a square of them takes 256 MB.

    void CreateResource(IntPoint size, const LinearColor& fill);

    // None until it is created.
    const TargetResourceRef& RenderTargetResource() const { return m_resource; }

private:
    TargetResourceRef m_resource;
};

} // namespace engine
