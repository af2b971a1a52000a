/*
 * Wraps a new texture in a new resource each time; whoever shares the earlier one keeps it
 * unchanged.
 */
#include "engine/assets/TextureRenderTarget2D.h"

#include "engine/object/ClassBuilder.h"

namespace engine
{

DEFINE_CLASS(UTextureRenderTarget2D)

void UTextureRenderTarget2D::CreateResource(IntPoint size, const LinearColor& fill)
{
    m_resource = std::make_shared<TargetResource>(TargetResource{std::make_shared<Texture>(Texture{size, fill})});
}

} // namespace engine
