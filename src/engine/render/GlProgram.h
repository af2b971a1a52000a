#pragma once

#include <epoxy/gl.h>

namespace engine
{

// Takes GLSL 3.30 without its version line. Throws std::runtime_error with the driver's complaint.
GLuint LinkProgram(const char* vertexSource, const char* fragmentSource);

// One name from a glGen... function.
inline GLuint GenerateName(void (*generate)(GLsizei, GLuint*))
{
    GLuint name = 0;
    generate(1, &name);
    return name;
}

} // namespace engine
