/*
 * Resolves OpenGL entry points by name through SDL and stores them in the members of SGlFunctions.
 * Load hands one member and its GL name at a time to LoadGlFunction, which asks GlProcAddress for
 * the address and writes it back with the member's own pointer type. A context must be current
 * before this runs, because the names are looked up for that context. A failure does not stop the
 * pass: it is logged on its own and folded into one answer.
 */
#include "platform/gl/gl_functions.h"

#include <SDL2/SDL_video.h>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
void* GlProcAddress(const char* name)
{
    // SDL needs the exact, case-sensitive GL name and a context that is already current; a lookup
    // made before that cannot be relied on.
    void* function = SDL_GL_GetProcAddress(name);
    // Logging happens here, where the name is still known, so LoadGlFunction and Load only have to
    // pass on a bool.
    if (function == nullptr)
        CLog::Error(Format("Renderer: OpenGL function {0} is missing", name));
    return function;
}

bool SGlFunctions::Load()
{
    // Starts true and can only fall, since &= never turns a false back into true.
    bool ok = true;
    // The right side of &= runs even when ok is already false, where && would stop at the first
    // gap. With glBlitFramebuffer and glViewport both absent, two errors are logged, the other
    // members are still filled and the answer is false. The order of these lines does not matter.
    ok &= LoadGlFunction(ActiveTexture, "glActiveTexture");
    ok &= LoadGlFunction(AttachShader, "glAttachShader");
    ok &= LoadGlFunction(BindBuffer, "glBindBuffer");
    ok &= LoadGlFunction(BindFramebuffer, "glBindFramebuffer");
    ok &= LoadGlFunction(BindRenderbuffer, "glBindRenderbuffer");
    ok &= LoadGlFunction(BindTexture, "glBindTexture");
    ok &= LoadGlFunction(BindVertexArray, "glBindVertexArray");
    ok &= LoadGlFunction(BlendFuncSeparate, "glBlendFuncSeparate");
    ok &= LoadGlFunction(BlitFramebuffer, "glBlitFramebuffer");
    ok &= LoadGlFunction(BufferData, "glBufferData");
    ok &= LoadGlFunction(CheckFramebufferStatus, "glCheckFramebufferStatus");
    ok &= LoadGlFunction(Clear, "glClear");
    ok &= LoadGlFunction(ClearColor, "glClearColor");
    ok &= LoadGlFunction(ClearDepth, "glClearDepth");
    ok &= LoadGlFunction(CompileShader, "glCompileShader");
    ok &= LoadGlFunction(CreateProgram, "glCreateProgram");
    ok &= LoadGlFunction(CreateShader, "glCreateShader");
    ok &= LoadGlFunction(CullFace, "glCullFace");
    ok &= LoadGlFunction(DeleteBuffers, "glDeleteBuffers");
    ok &= LoadGlFunction(DeleteFramebuffers, "glDeleteFramebuffers");
    ok &= LoadGlFunction(DeleteProgram, "glDeleteProgram");
    ok &= LoadGlFunction(DeleteRenderbuffers, "glDeleteRenderbuffers");
    ok &= LoadGlFunction(DeleteShader, "glDeleteShader");
    ok &= LoadGlFunction(DeleteTextures, "glDeleteTextures");
    ok &= LoadGlFunction(DeleteVertexArrays, "glDeleteVertexArrays");
    ok &= LoadGlFunction(DepthFunc, "glDepthFunc");
    ok &= LoadGlFunction(DepthMask, "glDepthMask");
    ok &= LoadGlFunction(Disable, "glDisable");
    ok &= LoadGlFunction(DrawElements, "glDrawElements");
    ok &= LoadGlFunction(Enable, "glEnable");
    ok &= LoadGlFunction(EnableVertexAttribArray, "glEnableVertexAttribArray");
    ok &= LoadGlFunction(FramebufferRenderbuffer, "glFramebufferRenderbuffer");
    ok &= LoadGlFunction(FramebufferTexture2D, "glFramebufferTexture2D");
    ok &= LoadGlFunction(FrontFace, "glFrontFace");
    ok &= LoadGlFunction(GenBuffers, "glGenBuffers");
    ok &= LoadGlFunction(GenFramebuffers, "glGenFramebuffers");
    ok &= LoadGlFunction(GenRenderbuffers, "glGenRenderbuffers");
    ok &= LoadGlFunction(GenTextures, "glGenTextures");
    ok &= LoadGlFunction(GenVertexArrays, "glGenVertexArrays");
    ok &= LoadGlFunction(GetActiveUniform, "glGetActiveUniform");
    ok &= LoadGlFunction(GetIntegerv, "glGetIntegerv");
    ok &= LoadGlFunction(GetProgramInfoLog, "glGetProgramInfoLog");
    ok &= LoadGlFunction(GetProgramiv, "glGetProgramiv");
    ok &= LoadGlFunction(GetShaderInfoLog, "glGetShaderInfoLog");
    ok &= LoadGlFunction(GetShaderiv, "glGetShaderiv");
    ok &= LoadGlFunction(GetUniformLocation, "glGetUniformLocation");
    ok &= LoadGlFunction(LinkProgram, "glLinkProgram");
    ok &= LoadGlFunction(PixelStorei, "glPixelStorei");
    ok &= LoadGlFunction(ReadPixels, "glReadPixels");
    ok &= LoadGlFunction(RenderbufferStorage, "glRenderbufferStorage");
    ok &= LoadGlFunction(RenderbufferStorageMultisample, "glRenderbufferStorageMultisample");
    ok &= LoadGlFunction(ShaderSource, "glShaderSource");
    ok &= LoadGlFunction(TexImage2D, "glTexImage2D");
    ok &= LoadGlFunction(TexParameteri, "glTexParameteri");
    ok &= LoadGlFunction(TexSubImage2D, "glTexSubImage2D");
    ok &= LoadGlFunction(Uniform1f, "glUniform1f");
    ok &= LoadGlFunction(Uniform1i, "glUniform1i");
    ok &= LoadGlFunction(Uniform2f, "glUniform2f");
    ok &= LoadGlFunction(Uniform4fv, "glUniform4fv");
    ok &= LoadGlFunction(UniformMatrix4fv, "glUniformMatrix4fv");
    ok &= LoadGlFunction(UseProgram, "glUseProgram");
    ok &= LoadGlFunction(VertexAttribPointer, "glVertexAttribPointer");
    ok &= LoadGlFunction(Viewport, "glViewport");
    // After a false, the members that were not found are null and must not be called; the others
    // hold their addresses.
    return ok;
}
}  // namespace Platform
