#pragma once

#include <array>
#include <memory>

#include "engine/presentation/post_process/post_process_base.h"

namespace Platform
{
class CMaterial;
class CMesh;
class CTexture;
}  // namespace Platform

namespace VelmoEngine
{
// Kawase blur: the input is halved level by level, then drawn back up; the result is the blurred
// texture of the frame, which other effects read. It never replaces the input. Levels stop at 1 x 1:
// fewer iterations run when the input is too small for all of them.
class CPostProcessBlur : public CPostProcessBase
{
public:
    static constexpr size_t kMaxIterations = 16;  // the size of cachedTextures
    static constexpr int kMaxRows = 720;

    int downsampleIterations = 4;    // [Limit: 1 to 16]
    float initialDownsample = 1.0f;  // share of min(input rows, 720) of the first level
    float pixelOffset = 1.0f;        // tap distance [Units: texels]
    bool bloomAlphaChannel = false;  // blur the alpha too

    void Init(CPostProcessStack& stack) override;
    void Apply(Platform::CRenderTexture* input, Platform::CRenderTexture*& newInput) override;
    void OnAfterRenderCompleted() override;

    // The frame's blurred texture; null before Apply and after the frame.
    Platform::CRenderTexture* BlurredTexture() const { return m_blurredTexture; }
    // The level textures of the last Apply (given back, so only their sizes mean anything).
    const std::array<Platform::CRenderTexture*, kMaxIterations>& CachedTextures() const
    {
        return m_cachedTextures;
    }
    int LastIterations() const { return m_lastIterations; }

protected:
    virtual void Blit(const Platform::CTexture* source, Platform::CRenderTexture* destination,
                      Platform::CMaterial& material, int pass, bool clearTarget);

private:
    std::unique_ptr<Platform::CMaterial> m_material;
    std::array<Platform::CRenderTexture*, kMaxIterations> m_cachedTextures{};
    Platform::CRenderTexture* m_blurredTexture = nullptr;
    int m_lastIterations = 0;
};

// The blur of the fake depth of field: every pass draws only the top and bottom bands of each level,
// the middle stays black, where the view is sharp anyway.
class CPostProcessBlurForDoF final : public CPostProcessBlur
{
public:
    CPostProcessBlurForDoF();

    const Platform::CMesh& DofBlitMesh() const { return *m_dofBlitMesh; }

protected:
    void Blit(const Platform::CTexture* source, Platform::CRenderTexture* destination,
              Platform::CMaterial& material, int pass, bool clearTarget) override;

private:
    std::shared_ptr<const Platform::CMesh> m_dofBlitMesh;
};
}  // namespace VelmoEngine
