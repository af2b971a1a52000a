/*
 * Draws the text lines of a snapshot as textured quads. Draw goes down the lines and calls
 * Rasterise only when a line's text differs from what the texture holds. Rasterise makes white
 * pixels, which the fragment shader tints with the line's colour. Without a font, Draw does
 * nothing.
 */
#include "engine/render/GlTextPass.h"

#include "engine/core/Log.h"

namespace engine
{
namespace
{

constexpr int kFontSize = 16;
constexpr int kMargin = 12; // Pixels.

// Reads no vertex buffer: gl_VertexID 0 to 3 gives the corners (0,0), (1,0), (0,1) and (1,1) of a
// strip. The factor -1 turns y, counted from the top, into OpenGL's upward axis: in a picture 720
// high, 0 becomes 1 and 720 becomes -1.
constexpr const char* kVertexShader = R"(
uniform ivec2 pictureSize;
uniform ivec2 topLeft;
uniform ivec2 size;
out vec2 texel;

void main()
{
    texel = vec2(gl_VertexID & 1, gl_VertexID >> 1) * size;
    gl_Position = vec4(((topLeft + texel) / pictureSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D coverage;
uniform ivec4 color;
in vec2 texel;
out vec4 pixel;

void main()
{
    pixel = color / 255.0 * vec4(1.0, 1.0, 1.0, texelFetch(coverage, ivec2(texel), 0).a);
})";

} // namespace

GlTextPass::GlTextPass() : m_program(LinkProgram(kVertexShader, kFragmentShader))
{
    if (TTF_Init() == 0)
        m_font = TTF_OpenFont(PELLMOOR_FONT, kFontSize);
    if (!m_font)
        LogWarning("on-screen messages cannot be drawn: {}", TTF_GetError());
}

GlTextPass::~GlTextPass()
{
    TTF_CloseFont(m_font);
    TTF_Quit();
}

void GlTextPass::Draw(const Snapshot& snapshot)
{
    if (!m_font)
        return;

    const auto uniform = [this](const char* name) { return glGetUniformLocation(m_program, name); };
    glEnable(GL_BLEND);
    // The second pair of factors leaves the picture's own alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glUseProgram(m_program);
    glBindVertexArray(m_vertexArray);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glUniform2i(uniform("pictureSize"), snapshot.pictureSize.x, snapshot.pictureSize.y);

    int top = kMargin;
    for (const Snapshot::TextLine& line : snapshot.lines)
    {
        if (top >= snapshot.pictureSize.y)
            break;
        if (line.utf8 != m_rasterised)
            Rasterise(line.utf8);
        glUniform2i(uniform("topLeft"), kMargin, top);
        glUniform2i(uniform("size"), m_rasterisedSize.x, m_rasterisedSize.y);
        glUniform4i(uniform("color"), line.color.R, line.color.G, line.color.B, line.color.A);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        top += TTF_FontLineSkip(m_font);
    }
    glDisable(GL_BLEND);
}

void GlTextPass::Rasterise(const std::string& utf8)
{
    // Noted before the attempt, so that a text that fails is not tried again while it stays
    // current. With size 0 its quad covers nothing.
    m_rasterised = utf8;
    m_rasterisedSize = IntPoint(0);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(m_font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface)
        return;

    m_rasterisedSize = {surface->w, surface->h};
    // Rows may be padded, so the stride is given in pixels: a pitch of 416 at 4 bytes gives 104.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface->pitch / surface->format->BytesPerPixel);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, surface->w, surface->h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 surface->pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST); // The default asks for mipmaps.
    SDL_FreeSurface(surface);
}

} // namespace engine
