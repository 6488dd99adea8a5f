/*
 * Ties OpenGL object names to the lifetime of C++ objects: meshes and textures generate their
 * names on construction, and the destructors delete them while the shared context is alive.
 * Construction needs a live context, because Gl() returns null afterwards.
 */
#include "platform/render3d/gl_resources.h"

namespace Platform
{
CGlMesh::CGlMesh(std::shared_ptr<SGlContext> context) : CGlResource(std::move(context))
{
    const SGlFunctions& gl = *Gl();
    gl.GenVertexArrays(1, &VertexArray);
    gl.GenBuffers(1, &VertexBuffer);
    gl.GenBuffers(1, &IndexBuffer);
}

CGlMesh::~CGlMesh()
{
    if (const SGlFunctions* gl = Gl())
    {
        const unsigned buffers[] = {VertexBuffer, IndexBuffer};
        gl->DeleteBuffers(2, buffers);
        gl->DeleteVertexArrays(1, &VertexArray);
    }
}

CGlTexture::CGlTexture(std::shared_ptr<SGlContext> context) : CGlResource(std::move(context))
{
    Gl()->GenTextures(1, &Texture);
}

CGlTexture::~CGlTexture()
{
    if (const SGlFunctions* gl = Gl())
        gl->DeleteTextures(1, &Texture);
}

// Generates no names here, so the members stay 0 until they are filled in.
CGlRenderTarget::CGlRenderTarget(std::shared_ptr<SGlContext> context) : CGlResource(std::move(context)) {}

CGlRenderTarget::~CGlRenderTarget()
{
    const SGlFunctions* gl = Gl();
    if (gl == nullptr)
        return;
    // Names still 0, such as the multisample ones of a plain target, are silently ignored by the
    // delete calls.
    const unsigned framebuffers[] = {Framebuffer, MultisampleFramebuffer};
    gl->DeleteFramebuffers(2, framebuffers);
    const unsigned renderbuffers[] = {DepthBuffer, MultisampleColour, MultisampleDepth};
    gl->DeleteRenderbuffers(3, renderbuffers);
    gl->DeleteTextures(1, &Texture);
}
}  // namespace Platform
