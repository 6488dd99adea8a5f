#include "platform/render3d/gl3d_functions.h"

#include <SDL2/SDL_video.h>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
namespace
{
template <typename F>
bool LoadOne(F& function, const char* name)
{
    function = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    if (function == nullptr)
        CLog::Error(Format("Renderer: OpenGL function {0} is missing", name));
    return function != nullptr;
}
}  // namespace

bool SGl3dFunctions::Load()
{
    bool ok = SGlFunctions::Load();
    ok &= LoadOne(BindFramebuffer, "glBindFramebuffer");
    ok &= LoadOne(BindRenderbuffer, "glBindRenderbuffer");
    ok &= LoadOne(BlitFramebuffer, "glBlitFramebuffer");
    ok &= LoadOne(CheckFramebufferStatus, "glCheckFramebufferStatus");
    ok &= LoadOne(Clear, "glClear");
    ok &= LoadOne(ClearColor, "glClearColor");
    ok &= LoadOne(ClearDepth, "glClearDepth");
    ok &= LoadOne(CullFace, "glCullFace");
    ok &= LoadOne(DeleteFramebuffers, "glDeleteFramebuffers");
    ok &= LoadOne(DeleteRenderbuffers, "glDeleteRenderbuffers");
    ok &= LoadOne(DepthFunc, "glDepthFunc");
    ok &= LoadOne(DepthMask, "glDepthMask");
    ok &= LoadOne(FramebufferRenderbuffer, "glFramebufferRenderbuffer");
    ok &= LoadOne(FramebufferTexture2D, "glFramebufferTexture2D");
    ok &= LoadOne(FrontFace, "glFrontFace");
    ok &= LoadOne(GenFramebuffers, "glGenFramebuffers");
    ok &= LoadOne(GenRenderbuffers, "glGenRenderbuffers");
    ok &= LoadOne(GetActiveUniform, "glGetActiveUniform");
    ok &= LoadOne(GetIntegerv, "glGetIntegerv");
    ok &= LoadOne(ReadPixels, "glReadPixels");
    ok &= LoadOne(RenderbufferStorage, "glRenderbufferStorage");
    ok &= LoadOne(RenderbufferStorageMultisample, "glRenderbufferStorageMultisample");
    ok &= LoadOne(Uniform1f, "glUniform1f");
    ok &= LoadOne(Uniform4fv, "glUniform4fv");
    ok &= LoadOne(UniformMatrix4fv, "glUniformMatrix4fv");
    return ok;
}
}  // namespace Platform
