#pragma once

#include <memory>

#include "platform/render3d/graphics_device.h"

namespace Platform
{
class CGlProgramCache;
class CGlRenderTarget;
class CTexture2D;
struct SGlContext;
struct SGlProgram;

// Draws with OpenGL 3.3 core into the current context (the SDL window's). Meshes and textures are
// uploaded on first use and again after they change; their GPU copies go with them, or with the
// device, whichever ends first. One device lives at a time.
class CGlGraphicsDevice final : public IGraphicsDevice
{
public:
    // Null (logged) when no context is current or it lacks a needed function.
    static std::unique_ptr<CGlGraphicsDevice> Create();
    CGlGraphicsDevice(const CGlGraphicsDevice&) = delete;
    CGlGraphicsDevice& operator=(const CGlGraphicsDevice&) = delete;
    ~CGlGraphicsDevice() override;

    glm::ivec2 ScreenSize() const override;
    void SetRenderTarget(CRenderTexture* target) override;
    void Clear(bool depth, bool colour, const glm::vec4& clearColour) override;
    void DrawMesh(const CMesh& mesh, const glm::mat4& model, const CMaterial& material, int pass = 0,
                  const CMaterialPropertyBlock* block = nullptr, SIndexRange range = {}) override;
    bool ReadPixels(const CRenderTexture* source, SImage& out) override;

private:
    CGlGraphicsDevice();
    bool SetUp();
    CGlRenderTarget& Storage(const CRenderTexture& texture);
    unsigned BindableTexture(const CTexture& texture);
    unsigned Upload(const CTexture2D& texture);
    void Resolve(const CRenderTexture& texture);
    unsigned UploadMesh(const CMesh& mesh);
    void ApplyState(const struct SShaderPass& pass);
    void ApplyProperties(const SGlProgram& program, const CMaterial& material,
                         const CMaterialPropertyBlock* block);
    uint32_t KeywordMask(const CShader& shader, const CMaterial& material) const;
    void MarkTargetDrawn();

    std::shared_ptr<SGlContext> m_context;
    std::unique_ptr<CGlProgramCache> m_programs;
    std::unique_ptr<CTexture2D> m_white;  // bound where a material has no texture
    int m_maxSamples = 1;
};
}  // namespace Platform
