#pragma once

#include "engine/render/GlProgram.h"
#include "engine/render/Snapshot.h"

#include <SDL_ttf.h>

namespace engine
{

// Draws as many of a snapshot's lines as fit, down from the top left corner.
class GlTextPass
{
public:
    GlTextPass();
    ~GlTextPass();
    GlTextPass(const GlTextPass&) = delete;
    GlTextPass& operator=(const GlTextPass&) = delete;

    void Draw(const Snapshot& snapshot);

private:
    void Rasterise(const std::string& utf8);

    GLuint m_program;
    GLuint m_vertexArray = GenerateName(glGenVertexArrays); // Empty, but OpenGL draws nothing without one.
    GLuint m_texture = GenerateName(glGenTextures);
    TTF_Font* m_font = nullptr;

    // What the texture holds. One line is enough: where there are many, they are mostly the same.
    std::string m_rasterised;
    IntPoint m_rasterisedSize{0};
};

} // namespace engine
