#pragma once

namespace engine
{

// Somewhere to draw with OpenGL 3.3: all that the renderer knows of a window. For the thread that renders.
class GlSurface
{
public:
    virtual ~GlSurface() = default;

    // Throws std::runtime_error when the context cannot be had.
    virtual void AcquireContext() = 0;
    virtual void ReleaseContext() = 0;
    virtual void Present() = 0;
};

} // namespace engine
