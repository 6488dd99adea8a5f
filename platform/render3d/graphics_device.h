#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render3d/image.h"
#include "platform/render3d/material.h"
#include "platform/render3d/mesh.h"
#include "platform/render3d/render_texture.h"
#include "platform/render3d/render_texture_pool.h"

namespace Platform
{
// What the 3D renderer draws with: OpenGL in a window, or a null device for headless runs and tests
// that draws nothing but hands out and takes back the same temporary textures.
class IGraphicsDevice
{
public:
    virtual ~IGraphicsDevice() = default;

    CRenderTexturePool& Temporaries() { return m_temporaries; }

    // The screen's drawable size. [Units: px]
    virtual glm::ivec2 ScreenSize() const = 0;

    // Where the next draws go; null is the screen. The viewport covers the whole target.
    virtual void SetRenderTarget(CRenderTexture* target) = 0;
    CRenderTexture* RenderTarget() const { return m_target; }
    virtual void Clear(bool depth, bool colour, const glm::vec4& clearColour) = 0;

    // The camera's matrices for the following draws. A camera of this left-handed world sees it
    // mirrored, so outer faces wind the other way on screen: it says so with `mirrored`.
    void SetViewProjection(const glm::mat4& viewProjection, bool mirrored = false)
    {
        m_viewProjection = viewProjection;
        m_mirrored = mirrored;
    }
    const glm::mat4& ViewProjection() const { return m_viewProjection; }
    bool IsViewMirrored() const { return m_mirrored; }
    // One pass of the material over the mesh (or a part of its indices); the block's values win
    // over the material's.
    virtual void DrawMesh(const CMesh& mesh, const glm::mat4& model, const CMaterial& material, int pass = 0,
                          const CMaterialPropertyBlock* block = nullptr, SIndexRange range = {}) = 0;

    // A full-screen pass: makes the destination (null = the screen) the target, clears its depth and,
    // when asked, its colour to opaque black, sets the material's "_MainTex" to the source and draws
    // the mesh (the full-screen quad when none) with identity matrices.
    void Blit(const CTexture* source, CRenderTexture* destination, CMaterial& material, int pass,
              bool clearTarget, const CMesh* mesh = nullptr);

    // The target's pixels (null = the screen); false when the device has none to read.
    virtual bool ReadPixels(const CRenderTexture* source, SImage& out) = 0;

    // After the frame's last draw: unused temporaries are freed.
    virtual void EndFrame() { m_temporaries.EndFrame(); }

    int DrawCallCount() const { return m_drawCalls; }

protected:
    CRenderTexture* m_target = nullptr;
    glm::mat4 m_viewProjection{1.0f};
    bool m_mirrored = false;
    CRenderTexturePool m_temporaries;
    int m_drawCalls = 0;  // since the device was made
};
}  // namespace Platform
