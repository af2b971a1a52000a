/*
 * Compiles a vertex and a fragment shader and links them into a program, whose name the caller
 * receives.
 */
#include "engine/render/GlProgram.h"

#include <stdexcept>
#include <string>

namespace engine
{
namespace
{

void AttachShader(GLuint program, GLenum stage, const char* source)
{
    // GLSL wants the version before any other code, so it goes first; OpenGL reads the two strings
    // as one source.
    const char* sources[] = {"#version 330 core\n", source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lives on with the program.
}

} // namespace

GLuint LinkProgram(const char* vertexSource, const char* fragmentSource)
{
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);

    // Compilation needs no check of its own, as a shader that failed to compile makes the link
    // fail too.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE)
        return program;

    char complaint[1024] = {};
    glGetProgramInfoLog(program, sizeof(complaint), nullptr, complaint);
    throw std::runtime_error(std::string("OpenGL refuses a shader (--headless needs none): ") + complaint);
}

} // namespace engine
