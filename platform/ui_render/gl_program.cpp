/*
 * Compiles a vertex and a fragment shader and links them into a program, logging the driver's
 * message on failure. Zero means failure throughout, as OpenGL never uses it for a real shader or
 * program.
 */
#include "platform/ui_render/gl_program.h"

#include <string>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
namespace
{
constexpr GLsizei kLogLength = 1024;

unsigned Compile(const SGlFunctions& gl, GLenum stage, const char* source, std::string_view what)
{
    const unsigned shader = gl.CreateShader(stage);
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    GLint ok = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return shader;
    // Filled with zeros, so c_str() below ends at the message and leaves out the unused rest.
    std::string log(kLogLength, '\0');
    gl.GetShaderInfoLog(shader, kLogLength, nullptr, log.data());
    CLog::Error(Format("Renderer: {0} does not compile: {1}", what, log.c_str()));
    gl.DeleteShader(shader);
    return 0;
}
}  // namespace

unsigned BuildGlProgram(const SGlFunctions& gl, const char* vertexSource, const char* fragmentSource,
                        std::string_view what)
{
    // Both stages are compiled before either is checked, so errors in both get logged in one run.
    const unsigned vertex = Compile(gl, GL_VERTEX_SHADER, vertexSource, what);
    const unsigned fragment = Compile(gl, GL_FRAGMENT_SHADER, fragmentSource, what);
    if (vertex == 0 || fragment == 0)
    {
        gl.DeleteShader(vertex);  // deleting 0 does nothing
        gl.DeleteShader(fragment);
        return 0;
    }
    const unsigned program = gl.CreateProgram();
    gl.AttachShader(program, vertex);
    gl.AttachShader(program, fragment);
    gl.LinkProgram(program);
    // The shaders are still attached, so OpenGL only marks them and frees them along with the
    // program.
    gl.DeleteShader(vertex);
    gl.DeleteShader(fragment);
    GLint ok = GL_FALSE;
    gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE)
        return program;
    std::string log(kLogLength, '\0');
    gl.GetProgramInfoLog(program, kLogLength, nullptr, log.data());
    CLog::Error(Format("Renderer: {0} does not link: {1}", what, log.c_str()));
    // The caller gets 0 and could not delete the failed program itself.
    gl.DeleteProgram(program);
    return 0;
}
}  // namespace Platform
