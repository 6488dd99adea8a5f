/*
 * Textures keep their size at 1 x 1 or more, and a new set of pixels raises the version number.
 */
#include "platform/render3d/texture.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
CTexture::CTexture(int width, int height, ETextureFilter filter)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_filter(filter)
{
}

CTexture::~CTexture()
{
    // Marks the shared token dead, so whoever still holds it can tell that the texture is gone.
    m_token->Alive = false;
}

CTexture2D::CTexture2D(int width, int height, std::vector<uint8_t> rgba, ETextureFilter filter)
    : CTexture(width, height, filter)
{
    SetPixels(std::move(rgba));
}

void CTexture2D::SetPixels(std::vector<uint8_t> rgba)
{
    // Widened before multiplying so that large sizes do not overflow int; a 2 x 2 texture needs 16
    // bytes.
    const size_t expected = static_cast<size_t>(Width()) * static_cast<size_t>(Height()) * 4;
    if (rgba.size() != expected)
    {
        CLog::Error(Format("Texture: {0} bytes given for {1} x {2} pixels; drawn white", rgba.size(), Width(),
                           Height()));
        rgba.assign(expected, 255);
    }
    m_pixels = std::move(rgba);
    ++m_version;
}
}  // namespace Platform
