#pragma once

#include "engine/render/RenderCommandList.h"

namespace engine
{

// The device of a headless run: render targets in plain memory, and no window to draw into.
class MemoryDevice : public RenderCommandList
{
public:
    void TransitionToWritable(const TextureRef& texture) override;
    void BindColorTarget(const TextureRef& texture) override;
    void ClearColor(const LinearColor& color) override;
    LinearColor ReadFirstTexel(const TextureRef& texture) override;
    void DrawFrame(const Snapshot& /*snapshot*/) override {}

private:
    TMap<TextureRef, TArray<LinearColor>> m_texels;
    TextureRef m_bound;
};

} // namespace engine
