/*
 * Fills the table of OpenGL function pointers by asking SDL for each one by name. Load has to run
 * with an OpenGL context current, and before anything calls through the table. LoadOne stores and
 * reports a single entry, and Load gathers the results into one answer.
 */
#include "platform/render/gl_functions.h"

#include <SDL2/SDL_video.h>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
namespace
{
// F is deduced from the member passed in, so the cast yields that member's own pointer type. The
// compiler cannot check the name against the member: a mismatched pair would load without an error
// and call the wrong function.
template <typename F>
bool LoadOne(F& function, const char* name)
{
    function = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    // The null stays in the table, so this entry must not be called.
    if (function == nullptr)
        CLog::Error(Format("Renderer: OpenGL function {0} is missing", name));
    return function != nullptr;
}
}  // namespace

bool SGlFunctions::Load()
{
    bool ok = true;
    // Unlike &&, the &= still evaluates its right side when ok is already false. One run therefore
    // tries every function and logs each missing name: with two missing there are two errors and a
    // single false.
    ok &= LoadOne(ActiveTexture, "glActiveTexture");
    ok &= LoadOne(AttachShader, "glAttachShader");
    ok &= LoadOne(BindBuffer, "glBindBuffer");
    ok &= LoadOne(BindTexture, "glBindTexture");
    ok &= LoadOne(BindVertexArray, "glBindVertexArray");
    ok &= LoadOne(BlendFuncSeparate, "glBlendFuncSeparate");
    ok &= LoadOne(BufferData, "glBufferData");
    ok &= LoadOne(CompileShader, "glCompileShader");
    ok &= LoadOne(CreateProgram, "glCreateProgram");
    ok &= LoadOne(CreateShader, "glCreateShader");
    ok &= LoadOne(DeleteBuffers, "glDeleteBuffers");
    ok &= LoadOne(DeleteProgram, "glDeleteProgram");
    ok &= LoadOne(DeleteShader, "glDeleteShader");
    ok &= LoadOne(DeleteTextures, "glDeleteTextures");
    ok &= LoadOne(DeleteVertexArrays, "glDeleteVertexArrays");
    ok &= LoadOne(Disable, "glDisable");
    ok &= LoadOne(DrawElements, "glDrawElements");
    ok &= LoadOne(Enable, "glEnable");
    ok &= LoadOne(EnableVertexAttribArray, "glEnableVertexAttribArray");
    ok &= LoadOne(GenBuffers, "glGenBuffers");
    ok &= LoadOne(GenTextures, "glGenTextures");
    ok &= LoadOne(GenVertexArrays, "glGenVertexArrays");
    ok &= LoadOne(GetProgramInfoLog, "glGetProgramInfoLog");
    ok &= LoadOne(GetProgramiv, "glGetProgramiv");
    ok &= LoadOne(GetShaderInfoLog, "glGetShaderInfoLog");
    ok &= LoadOne(GetShaderiv, "glGetShaderiv");
    ok &= LoadOne(GetUniformLocation, "glGetUniformLocation");
    ok &= LoadOne(LinkProgram, "glLinkProgram");
    ok &= LoadOne(PixelStorei, "glPixelStorei");
    ok &= LoadOne(ShaderSource, "glShaderSource");
    ok &= LoadOne(TexImage2D, "glTexImage2D");
    ok &= LoadOne(TexParameteri, "glTexParameteri");
    ok &= LoadOne(TexSubImage2D, "glTexSubImage2D");
    ok &= LoadOne(Uniform1i, "glUniform1i");
    ok &= LoadOne(Uniform2f, "glUniform2f");
    ok &= LoadOne(UseProgram, "glUseProgram");
    ok &= LoadOne(VertexAttribPointer, "glVertexAttribPointer");
    ok &= LoadOne(Viewport, "glViewport");
    // False can leave the table partly filled, with the functions that were found set and the
    // others null.
    return ok;
}
}  // namespace Platform
