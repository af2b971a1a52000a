/*
 * Carries out render commands with OpenGL and shows finished frames in a window. A frame goes into
 * an offscreen picture with its own color and depth storage, meshes first and text after, and is
 * then scaled onto the window and presented. Textures that serve as targets have a framebuffer
 * each, which TransitionToWritable must have made before the texture can be bound or read.
 */
#include "engine/render/GlDevice.h"

#include "engine/render/GlMeshPass.h"
#include "engine/render/GlTextPass.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace engine
{
namespace
{

constexpr LinearColor kSky{0.16f, 0.25f, 0.42f, 1.0f};
constexpr LinearColor kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Being a member rather than calls in the device's constructor and destructor, it also gives the
// context back when a later member throws while the device is being built.
class HeldContext
{
public:
    explicit HeldContext(GlSurface& surface) : m_surface(surface) { m_surface.AcquireContext(); }
    ~HeldContext() { m_surface.ReleaseContext(); }

    void Present() { m_surface.Present(); }

private:
    GlSurface& m_surface;
};

// Of the bound framebuffer.
void AttachStorage(GLenum attachment, GLuint renderbuffer, GLenum format, IntPoint size)
{
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    // Checked after each attachment. While the picture is resized, its new color storage briefly
    // sits beside depth storage of the old size, which OpenGL 3 allows.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("OpenGL cannot draw into a target of {} by {}", size.x, size.y));
}

class GlDevice final : public RenderCommandList
{
public:
    explicit GlDevice(GlSurface& surface) : m_context(surface) {}

    void TransitionToWritable(const TextureRef& texture) override
    {
        // Storage is made and filled once, so a repeated call keeps what has been drawn.
        if (m_targets.contains(texture))
            return;
        m_targets[texture] = GenerateName(glGenFramebuffers);
        BindColorTarget(texture);
        AttachStorage(GL_COLOR_ATTACHMENT0, GenerateName(glGenRenderbuffers), GL_RGBA32F, texture->size);
        ClearColor(texture->fill);
    }

    void BindColorTarget(const TextureRef& texture) override
    {
        glBindFramebuffer(GL_FRAMEBUFFER, m_targets.at(texture));
    }

    void ClearColor(const LinearColor& color) override
    {
        const GLfloat channels[] = {color.R, color.G, color.B, color.A};
        glClearBufferfv(GL_COLOR, 0, channels);
    }

    LinearColor ReadFirstTexel(const TextureRef& texture) override
    {
        LinearColor texel;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_targets.at(texture));
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_FLOAT, &texel);
        return texel;
    }

    void DrawFrame(const Snapshot& snapshot) override
    {
        BindPicture(snapshot.pictureSize);
        ClearColor(kSky);
        glClear(GL_DEPTH_BUFFER_BIT);
        m_meshPass.Draw(snapshot);
        m_textPass.Draw(snapshot);
        ShowPicture(snapshot.windowSize);
    }

private:
    void BindPicture(IntPoint size)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, m_picture);
        if (size != m_pictureSize)
        {
            AttachStorage(GL_COLOR_ATTACHMENT0, m_pictureColor, GL_RGBA8, size);
            AttachStorage(GL_DEPTH_ATTACHMENT, m_pictureDepth, GL_DEPTH_COMPONENT24, size);
            // Noted only after both attachments succeed, so a frame that threw halfway does not
            // pass for resized.
            m_pictureSize = size;
        }
        glViewport(0, 0, size.x, size.y);
    }

    // As large as fits, in the middle, between black bars.
    void ShowPicture(IntPoint windowSize)
    {
        const glm::dvec2 room = glm::dvec2(windowSize) / glm::dvec2(m_pictureSize);
        // The tighter direction decides: a 1280 by 720 picture in a 1920 by 1200 window has room
        // for 1.5 and 1.67, becomes 1920 by 1080, and runs from (0, 60) to (1920, 1140).
        const IntPoint size = glm::round(glm::dvec2(m_pictureSize) * std::min(room.x, room.y));
        const IntPoint from = (windowSize - size) / 2;
        const IntPoint to = from + size;

        // Only the draw binding moves to the window; the picture stays bound for reading, as the
        // source of the blit.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        if (size != windowSize)
            ClearColor(kBlack);
        glBlitFramebuffer(0, 0, m_pictureSize.x, m_pictureSize.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT,
                          size == m_pictureSize ? GL_NEAREST : GL_LINEAR);
        m_context.Present();
    }

    HeldContext m_context; // First: everything below needs it.
    GlMeshPass m_meshPass;
    GlTextPass m_textPass;
    TMap<TextureRef, GLuint> m_targets; // Framebuffers.
    GLuint m_picture = GenerateName(glGenFramebuffers);
    GLuint m_pictureColor = GenerateName(glGenRenderbuffers);
    GLuint m_pictureDepth = GenerateName(glGenRenderbuffers);
    IntPoint m_pictureSize{0};
};

} // namespace

std::unique_ptr<RenderCommandList> CreateGlDevice(GlSurface& surface)
{
    return std::make_unique<GlDevice>(surface);
}

} // namespace engine
