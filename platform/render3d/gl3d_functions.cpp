/*
 * Looks up OpenGL functions by name and stores them as pointers, so the 3D renderer calls the
 * driver through this table. The base table is filled first, then the further entries are added,
 * and the results are folded into one success flag. The context must be current before loading.
 */
#include "platform/render3d/gl3d_functions.h"

namespace Platform
{
bool SGl3dFunctions::Load()
{
    // The compound assignment evaluates its right side even after a failure, so one run tries
    // every name instead of stopping at the first missing one. After false some pointers may be
    // null, and the table must not be used for drawing.
    bool ok = SGlFunctions::Load();
    ok &= LoadGlFunction(BindFramebuffer, "glBindFramebuffer");
    ok &= LoadGlFunction(BindRenderbuffer, "glBindRenderbuffer");
    ok &= LoadGlFunction(BlitFramebuffer, "glBlitFramebuffer");
    ok &= LoadGlFunction(CheckFramebufferStatus, "glCheckFramebufferStatus");
    ok &= LoadGlFunction(Clear, "glClear");
    ok &= LoadGlFunction(ClearColor, "glClearColor");
    ok &= LoadGlFunction(ClearDepth, "glClearDepth");
    ok &= LoadGlFunction(CullFace, "glCullFace");
    ok &= LoadGlFunction(DeleteFramebuffers, "glDeleteFramebuffers");
    ok &= LoadGlFunction(DeleteRenderbuffers, "glDeleteRenderbuffers");
    ok &= LoadGlFunction(DepthFunc, "glDepthFunc");
    ok &= LoadGlFunction(DepthMask, "glDepthMask");
    ok &= LoadGlFunction(FramebufferRenderbuffer, "glFramebufferRenderbuffer");
    ok &= LoadGlFunction(FramebufferTexture2D, "glFramebufferTexture2D");
    ok &= LoadGlFunction(FrontFace, "glFrontFace");
    ok &= LoadGlFunction(GenFramebuffers, "glGenFramebuffers");
    ok &= LoadGlFunction(GenRenderbuffers, "glGenRenderbuffers");
    ok &= LoadGlFunction(GetActiveUniform, "glGetActiveUniform");
    ok &= LoadGlFunction(GetIntegerv, "glGetIntegerv");
    ok &= LoadGlFunction(ReadPixels, "glReadPixels");
    ok &= LoadGlFunction(RenderbufferStorage, "glRenderbufferStorage");
    ok &= LoadGlFunction(RenderbufferStorageMultisample, "glRenderbufferStorageMultisample");
    ok &= LoadGlFunction(Uniform1f, "glUniform1f");
    ok &= LoadGlFunction(Uniform4fv, "glUniform4fv");
    ok &= LoadGlFunction(UniformMatrix4fv, "glUniformMatrix4fv");
    return ok;
}
}  // namespace Platform
