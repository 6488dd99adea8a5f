#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/ui_render/atlas_region.h"
#include "platform/ui_render/font.h"
#include "platform/ui_render/shelf_packer.h"

namespace Platform
{
// The glyphs of one font rasterised into a one-channel coverage image. The Latin letters the
// game's languages use are drawn up front; any other glyph is added the first time it is met.
class CGlyphAtlas
{
public:
    static constexpr glm::ivec2 kSize{1024, 1024};  // [Units: px]
    static constexpr int kPadding = 2;              // [Units: px]

    explicit CGlyphAtlas(const IFont& font);

    // Null when the font cannot draw the glyph or the atlas is full (said once).
    const SAtlasRegion* Find(char32_t codePoint);
    // True once after glyphs were added, so the texture is uploaded again.
    bool TakeChanged();
    glm::ivec2 Size() const { return kSize; }
    // Top row first.
    const std::vector<uint8_t>& Pixels() const { return m_pixels; }

private:
    const SAtlasRegion* Add(char32_t codePoint);

    const IFont& m_font;
    CShelfPacker m_packer;
    std::vector<uint8_t> m_pixels;
    std::unordered_map<char32_t, std::optional<SAtlasRegion>> m_glyphs;  // misses remembered too
    SGlyphBitmap m_bitmap;
    bool m_changed = true;
    bool m_fullReported = false;
};
}  // namespace Platform
