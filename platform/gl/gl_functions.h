/*
 * Declares a table of typed OpenGL function pointers and the helpers that fill it from the current
 * context. The members start null, and Load must run with a context current before the first call
 * through one of them. LoadGlFunction is the link between the two halves: it takes the pointer
 * type from the member it is given and the address from GlProcAddress. The table is plain data
 * without a destructor of its own, and it owns no GL objects.
 */
#pragma once

#include <SDL2/SDL_opengl.h>

namespace Platform
{
// The entry point of that name in the current context; null (logged) when it lacks it.
void* GlProcAddress(const char* name);

// F is deduced from the member passed in, so one template serves the different signatures. The
// compiler cannot check the name against that type: pairing a member with another function's name
// still builds, and the call would then go out with the wrong arguments.
template <typename F>
bool LoadGlFunction(F& function, const char* name)
{
    // Written even when the lookup fails, so a second load leaves null rather than a stale address
    // from an earlier context.
    function = reinterpret_cast<F>(GlProcAddress(name));
    return function != nullptr;
}

// The OpenGL 3.3 core entry points the interface and 3D renderers use, loaded from the current
// context (OpenGL 1.1 ones have no pointer typedefs, so they take the type of their prototype).
struct SGlFunctions
{
    // A member added to this list needs its own line in Load with the matching name; otherwise it
    // stays null and the first call through it crashes, with no error logged beforehand.
    PFNGLACTIVETEXTUREPROC ActiveTexture = nullptr;
    PFNGLATTACHSHADERPROC AttachShader = nullptr;
    PFNGLBINDBUFFERPROC BindBuffer = nullptr;
    PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
    PFNGLBINDRENDERBUFFERPROC BindRenderbuffer = nullptr;
    // decltype does not evaluate its operand, so naming the prototype here only borrows its type,
    // calling convention included, and does not itself require linking against the GL library's
    // symbol.
    decltype(&glBindTexture) BindTexture = nullptr;
    PFNGLBINDVERTEXARRAYPROC BindVertexArray = nullptr;
    PFNGLBLENDFUNCSEPARATEPROC BlendFuncSeparate = nullptr;
    PFNGLBLITFRAMEBUFFERPROC BlitFramebuffer = nullptr;
    PFNGLBUFFERDATAPROC BufferData = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;
    decltype(&glClear) Clear = nullptr;
    decltype(&glClearColor) ClearColor = nullptr;
    decltype(&glClearDepth) ClearDepth = nullptr;
    PFNGLCOMPILESHADERPROC CompileShader = nullptr;
    PFNGLCREATEPROGRAMPROC CreateProgram = nullptr;
    PFNGLCREATESHADERPROC CreateShader = nullptr;
    decltype(&glCullFace) CullFace = nullptr;
    PFNGLDELETEBUFFERSPROC DeleteBuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
    PFNGLDELETEPROGRAMPROC DeleteProgram = nullptr;
    PFNGLDELETERENDERBUFFERSPROC DeleteRenderbuffers = nullptr;
    PFNGLDELETESHADERPROC DeleteShader = nullptr;
    decltype(&glDeleteTextures) DeleteTextures = nullptr;
    PFNGLDELETEVERTEXARRAYSPROC DeleteVertexArrays = nullptr;
    decltype(&glDepthFunc) DepthFunc = nullptr;
    decltype(&glDepthMask) DepthMask = nullptr;
    decltype(&glDisable) Disable = nullptr;
    decltype(&glDrawElements) DrawElements = nullptr;
    decltype(&glEnable) Enable = nullptr;
    PFNGLENABLEVERTEXATTRIBARRAYPROC EnableVertexAttribArray = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC FramebufferRenderbuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC FramebufferTexture2D = nullptr;
    decltype(&glFrontFace) FrontFace = nullptr;
    PFNGLGENBUFFERSPROC GenBuffers = nullptr;
    PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
    PFNGLGENRENDERBUFFERSPROC GenRenderbuffers = nullptr;
    decltype(&glGenTextures) GenTextures = nullptr;
    PFNGLGENVERTEXARRAYSPROC GenVertexArrays = nullptr;
    PFNGLGETACTIVEUNIFORMPROC GetActiveUniform = nullptr;
    decltype(&glGetIntegerv) GetIntegerv = nullptr;
    PFNGLGETPROGRAMINFOLOGPROC GetProgramInfoLog = nullptr;
    PFNGLGETPROGRAMIVPROC GetProgramiv = nullptr;
    PFNGLGETSHADERINFOLOGPROC GetShaderInfoLog = nullptr;
    PFNGLGETSHADERIVPROC GetShaderiv = nullptr;
    PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation = nullptr;
    PFNGLLINKPROGRAMPROC LinkProgram = nullptr;
    decltype(&glPixelStorei) PixelStorei = nullptr;
    decltype(&glReadPixels) ReadPixels = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC RenderbufferStorage = nullptr;
    PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC RenderbufferStorageMultisample = nullptr;
    PFNGLSHADERSOURCEPROC ShaderSource = nullptr;
    decltype(&glTexImage2D) TexImage2D = nullptr;
    decltype(&glTexParameteri) TexParameteri = nullptr;
    decltype(&glTexSubImage2D) TexSubImage2D = nullptr;
    PFNGLUNIFORM1FPROC Uniform1f = nullptr;
    PFNGLUNIFORM1IPROC Uniform1i = nullptr;
    PFNGLUNIFORM2FPROC Uniform2f = nullptr;
    PFNGLUNIFORM4FVPROC Uniform4fv = nullptr;
    PFNGLUNIFORMMATRIX4FVPROC UniformMatrix4fv = nullptr;
    PFNGLUSEPROGRAMPROC UseProgram = nullptr;
    PFNGLVERTEXATTRIBPOINTERPROC VertexAttribPointer = nullptr;
    decltype(&glViewport) Viewport = nullptr;

    // False (logged with the missing name) when the context lacks one of them.
    bool Load();
};
}  // namespace Platform
