#pragma once

#include "platform/render3d/texture.h"

namespace Platform
{
struct SRenderTextureDesc
{
    int Width = 1;         // [Units: px, Limit: >= 1]
    int Height = 1;        // [Units: px, Limit: >= 1]
    int DepthBits = 0;     // 0 (none), 16 or 24
    int AntiAliasing = 1;  // samples per pixel: 1, 2, 4 or 8
    ETextureFilter Filter = ETextureFilter::Bilinear;

    bool operator==(const SRenderTextureDesc&) const = default;
};

// A texture that cameras and passes draw into (RGBA, 8 bits a channel). A multisampled one is
// resolved before it is sampled or read.
class CRenderTexture final : public CTexture
{
public:
    explicit CRenderTexture(const SRenderTextureDesc& desc);

    const SRenderTextureDesc& Desc() const { return m_desc; }
    int DepthBits() const { return m_desc.DepthBits; }
    int AntiAliasing() const { return m_desc.AntiAliasing; }

private:
    SRenderTextureDesc m_desc;
};
}  // namespace Platform
