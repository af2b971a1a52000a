#pragma once

#include "engine/core/GlSurface.h"
#include "engine/render/RenderCommandList.h"

namespace engine
{

// The device of a run in a window. Its OpenGL objects end with the surface's context. Throws std::runtime_error.
std::unique_ptr<RenderCommandList> CreateGlDevice(GlSurface& surface);

} // namespace engine
