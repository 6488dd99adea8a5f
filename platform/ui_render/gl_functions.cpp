/*
 * Fills the table of OpenGL function pointers at run time by asking SDL for each one by name. Load
 * goes through the whole table and reports at the end whether it is complete, so renderer code can
 * call OpenGL through the members afterwards.
 */
#include "platform/ui_render/gl_functions.h"

#include <SDL2/SDL_video.h>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
// Logs a missing function by name and returns null, leaving it to the caller to stop. SDL needs
// its OpenGL library loaded, and on Windows a current context as well, so create the context
// first.
void* GlProcAddress(const char* name)
{
    void* function = SDL_GL_GetProcAddress(name);
    if (function == nullptr)
        CLog::Error(Format("Renderer: OpenGL function {0} is missing", name));
    return function;
}

bool SGlFunctions::Load()
{
    bool ok = true;
    // The &= operator does not short-circuit, so a failed load does not stop the ones after it and
    // one run can log every missing name. Chaining the calls with && would stop at the first
    // failure. A new entry needs its member and its exact OpenGL name here.
    ok &= LoadGlFunction(ActiveTexture, "glActiveTexture");
    ok &= LoadGlFunction(AttachShader, "glAttachShader");
    ok &= LoadGlFunction(BindBuffer, "glBindBuffer");
    ok &= LoadGlFunction(BindTexture, "glBindTexture");
    ok &= LoadGlFunction(BindVertexArray, "glBindVertexArray");
    ok &= LoadGlFunction(BlendFuncSeparate, "glBlendFuncSeparate");
    ok &= LoadGlFunction(BufferData, "glBufferData");
    ok &= LoadGlFunction(CompileShader, "glCompileShader");
    ok &= LoadGlFunction(CreateProgram, "glCreateProgram");
    ok &= LoadGlFunction(CreateShader, "glCreateShader");
    ok &= LoadGlFunction(DeleteBuffers, "glDeleteBuffers");
    ok &= LoadGlFunction(DeleteProgram, "glDeleteProgram");
    ok &= LoadGlFunction(DeleteShader, "glDeleteShader");
    ok &= LoadGlFunction(DeleteTextures, "glDeleteTextures");
    ok &= LoadGlFunction(DeleteVertexArrays, "glDeleteVertexArrays");
    ok &= LoadGlFunction(Disable, "glDisable");
    ok &= LoadGlFunction(DrawElements, "glDrawElements");
    ok &= LoadGlFunction(Enable, "glEnable");
    ok &= LoadGlFunction(EnableVertexAttribArray, "glEnableVertexAttribArray");
    ok &= LoadGlFunction(GenBuffers, "glGenBuffers");
    ok &= LoadGlFunction(GenTextures, "glGenTextures");
    ok &= LoadGlFunction(GenVertexArrays, "glGenVertexArrays");
    ok &= LoadGlFunction(GetProgramInfoLog, "glGetProgramInfoLog");
    ok &= LoadGlFunction(GetProgramiv, "glGetProgramiv");
    ok &= LoadGlFunction(GetShaderInfoLog, "glGetShaderInfoLog");
    ok &= LoadGlFunction(GetShaderiv, "glGetShaderiv");
    ok &= LoadGlFunction(GetUniformLocation, "glGetUniformLocation");
    ok &= LoadGlFunction(LinkProgram, "glLinkProgram");
    ok &= LoadGlFunction(PixelStorei, "glPixelStorei");
    ok &= LoadGlFunction(ShaderSource, "glShaderSource");
    ok &= LoadGlFunction(TexImage2D, "glTexImage2D");
    ok &= LoadGlFunction(TexParameteri, "glTexParameteri");
    ok &= LoadGlFunction(TexSubImage2D, "glTexSubImage2D");
    ok &= LoadGlFunction(Uniform1i, "glUniform1i");
    ok &= LoadGlFunction(Uniform2f, "glUniform2f");
    ok &= LoadGlFunction(UseProgram, "glUseProgram");
    ok &= LoadGlFunction(VertexAttribPointer, "glVertexAttribPointer");
    ok &= LoadGlFunction(Viewport, "glViewport");
    // One failed load is enough to make this false, even when the others succeeded.
    return ok;
}
}  // namespace Platform
