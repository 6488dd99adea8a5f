#pragma once

#include <memory>

#include "platform/gl/gl_functions.h"
#include "platform/render3d/gpu_resource.h"

namespace Platform
{
// The OpenGL context as the resources made in it see it: once the device closes it, they no longer
// delete anything (the names died with the context).
struct SGlContext
{
    SGlFunctions Gl;
    bool Alive = true;
};

// The base of everything the device keeps in a context.
class CGlResource : public IGpuResource
{
public:
    explicit CGlResource(std::shared_ptr<SGlContext> context) : m_context(std::move(context)) {}
    bool BelongsTo(const SGlContext& context) const { return m_context.get() == &context; }

protected:
    // Null once the context is gone.
    const SGlFunctions* Gl() const { return m_context->Alive ? &m_context->Gl : nullptr; }

private:
    std::shared_ptr<SGlContext> m_context;
};

class CGlMesh final : public CGlResource
{
public:
    explicit CGlMesh(std::shared_ptr<SGlContext> context);
    ~CGlMesh() override;

    unsigned VertexArray = 0;
    unsigned VertexBuffer = 0;
    unsigned IndexBuffer = 0;
    uint32_t Version = 0;  // of the mesh as uploaded
};

class CGlTexture final : public CGlResource
{
public:
    explicit CGlTexture(std::shared_ptr<SGlContext> context);
    ~CGlTexture() override;

    unsigned Texture = 0;
    uint32_t Version = 0;  // of the pixels as uploaded
};

// A render texture's storage: the sampled texture in its own frame buffer, and for a multisampled
// one a second frame buffer of multisampled buffers that is drawn into and resolved into the first.
class CGlRenderTarget final : public CGlResource
{
public:
    explicit CGlRenderTarget(std::shared_ptr<SGlContext> context);
    ~CGlRenderTarget() override;

    unsigned Texture = 0;
    unsigned Framebuffer = 0;
    unsigned DepthBuffer = 0;
    unsigned MultisampleFramebuffer = 0;
    unsigned MultisampleColour = 0;
    unsigned MultisampleDepth = 0;
    bool NeedsResolve = false;

    // The frame buffer that draws go into.
    unsigned DrawFramebuffer() const
    {
        return MultisampleFramebuffer != 0 ? MultisampleFramebuffer : Framebuffer;
    }
};
}  // namespace Platform
