#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/object/life_token.h"
#include "platform/render3d/gpu_resource.h"

namespace Platform
{
enum class ETextureFilter : uint8_t
{
    None = 0,
    Point = 1,     // nearest texel
    Bilinear = 2,  // blends the four nearest texels
};

// Anything a shader can sample. Materials keep handles to textures, so a texture that is gone reads
// as none instead of dangling.
class CTexture
{
public:
    CTexture(int width, int height, ETextureFilter filter);
    CTexture(const CTexture&) = delete;
    CTexture& operator=(const CTexture&) = delete;
    virtual ~CTexture();

    // [Units: px]
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    ETextureFilter Filter() const { return m_filter; }

    const std::shared_ptr<SLifeToken>& LifeToken() const { return m_token; }
    CGpuResourceSlot& Gpu() const { return m_gpu; }

private:
    int m_width;
    int m_height;
    const ETextureFilter m_filter;
    std::shared_ptr<SLifeToken> m_token = std::make_shared<SLifeToken>();
    mutable CGpuResourceSlot m_gpu;
};

// A texture from pixels: RGBA, 8 bits a channel, rows from the bottom up (as texture coordinates run).
class CTexture2D final : public CTexture
{
public:
    // Pixels of the wrong size are replaced by opaque white.
    CTexture2D(int width, int height, std::vector<uint8_t> rgba,
               ETextureFilter filter = ETextureFilter::Bilinear);

    const std::vector<uint8_t>& Pixels() const { return m_pixels; }
    void SetPixels(std::vector<uint8_t> rgba);
    uint32_t Version() const { return m_version; }

private:
    std::vector<uint8_t> m_pixels;
    uint32_t m_version = 1;
};
}  // namespace Platform
