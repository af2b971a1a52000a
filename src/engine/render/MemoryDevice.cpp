/*
 * Keeps each target's texels in a map keyed by texture; clearing and reading need the entry that
 * TransitionToWritable makes.
 */
#include "engine/render/MemoryDevice.h"

#include <algorithm>

namespace engine
{

void MemoryDevice::TransitionToWritable(const TextureRef& texture)
{
    // A texture already known keeps what was drawn into it.
    m_texels.try_emplace(texture, static_cast<size_t>(texture->size.x * texture->size.y), texture->fill);
}

void MemoryDevice::BindColorTarget(const TextureRef& texture)
{
    m_bound = texture;
}

void MemoryDevice::ClearColor(const LinearColor& color)
{
    std::ranges::fill(m_texels.at(m_bound), color);
}

LinearColor MemoryDevice::ReadFirstTexel(const TextureRef& texture)
{
    return m_texels.at(texture).front();
}

} // namespace engine
