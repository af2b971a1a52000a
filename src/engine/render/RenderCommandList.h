#pragma once

#include "engine/render/Snapshot.h"

namespace engine
{

// What a device can be told. Commands take effect in the order of the calls; only the thread that renders makes them.
class RenderCommandList
{
public:
    virtual ~RenderCommandList() = default;

    // Must precede every other use of the texture.
    virtual void TransitionToWritable(const TextureRef& texture) = 0;

    // As the only colour target, without depth or stencil.
    virtual void BindColorTarget(const TextureRef& texture) = 0;

    // Fills the whole of the bound colour target and changes nothing else.
    virtual void ClearColor(const LinearColor& color) = 0;

    virtual LinearColor ReadFirstTexel(const TextureRef& texture) = 0;

    // Draws the picture and shows it in the window.
    virtual void DrawFrame(const Snapshot& snapshot) = 0;
};

inline void SetRenderTarget(RenderCommandList& commands, const TextureRef& texture)
{
    commands.TransitionToWritable(texture);
    commands.BindColorTarget(texture);
}

} // namespace engine
