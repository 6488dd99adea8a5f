#pragma once

#include "platform/ui_render/gl_functions.h"

namespace Platform
{
// The interface renderer's OpenGL entry points and those the 3D renderer needs besides: frame
// buffers, multisampling, depth, culling, read-back and more uniform kinds.
struct SGl3dFunctions : SGlFunctions
{
    PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
    PFNGLBINDRENDERBUFFERPROC BindRenderbuffer = nullptr;
    PFNGLBLITFRAMEBUFFERPROC BlitFramebuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;
    decltype(&glClear) Clear = nullptr;
    decltype(&glClearColor) ClearColor = nullptr;
    decltype(&glClearDepth) ClearDepth = nullptr;
    decltype(&glCullFace) CullFace = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC DeleteRenderbuffers = nullptr;
    decltype(&glDepthFunc) DepthFunc = nullptr;
    decltype(&glDepthMask) DepthMask = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC FramebufferRenderbuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC FramebufferTexture2D = nullptr;
    decltype(&glFrontFace) FrontFace = nullptr;
    PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
    PFNGLGENRENDERBUFFERSPROC GenRenderbuffers = nullptr;
    PFNGLGETACTIVEUNIFORMPROC GetActiveUniform = nullptr;
    decltype(&glGetIntegerv) GetIntegerv = nullptr;
    decltype(&glReadPixels) ReadPixels = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC RenderbufferStorage = nullptr;
    PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC RenderbufferStorageMultisample = nullptr;
    PFNGLUNIFORM1FPROC Uniform1f = nullptr;
    PFNGLUNIFORM4FVPROC Uniform4fv = nullptr;
    PFNGLUNIFORMMATRIX4FVPROC UniformMatrix4fv = nullptr;

    // False (logged with the missing name) when the context lacks one of them.
    bool Load();
};
}  // namespace Platform
