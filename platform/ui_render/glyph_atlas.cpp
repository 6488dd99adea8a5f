/*
 * Keeps a cache from code point to atlas region and fills it on demand. Find answers from the
 * cache or hands over to Add, which rasterises, places and copies the glyph and marks the image as
 * changed until TakeChanged is called.
 */
#include "platform/ui_render/glyph_atlas.h"

#include <algorithm>

#include "platform/core/log.h"

namespace Platform
{
namespace
{
// Printable ASCII, Latin-1 and Latin Extended-A: English, Czech, Slovak and their neighbours.
constexpr char32_t kPreparedRanges[][2] = {{0x20, 0x7E}, {0xA0, 0xFF}, {0x100, 0x17F}};
}  // namespace

// The image starts at zero coverage, so the padding between glyphs stays transparent under linear
// filtering.
CGlyphAtlas::CGlyphAtlas(const IFont& font)
    : m_font(font),
      m_packer(kSize, kPadding),
      m_pixels(static_cast<size_t>(kSize.x) * static_cast<size_t>(kSize.y), 0)
{
    for (const auto& range : kPreparedRanges)
        for (char32_t codePoint = range[0]; codePoint <= range[1]; ++codePoint)
            Find(codePoint);
}

const SAtlasRegion* CGlyphAtlas::Find(char32_t codePoint)
{
    if (const auto found = m_glyphs.find(codePoint); found != m_glyphs.end())
        return found->second ? &*found->second : nullptr;
    return Add(codePoint);
}

const SAtlasRegion* CGlyphAtlas::Add(char32_t codePoint)
{
    // The empty entry is stored before anything can fail, so a miss is remembered and not tried
    // again. References to map values survive later insertions, which keeps returned pointers
    // valid.
    auto& entry = m_glyphs[codePoint];
    if (!m_font.Rasterise(codePoint, m_bitmap) || m_bitmap.Width <= 0 || m_bitmap.Height <= 0)
        return nullptr;
    const glm::ivec2 size(m_bitmap.Width, m_bitmap.Height);
    const auto corner = m_packer.Place(size);
    if (!corner)
    {
        if (!m_fullReported)
            CLog::Error("Renderer: the glyph atlas is full; further new glyphs are not drawn");
        m_fullReported = true;
        return nullptr;
    }
    // Bitmap rows are copied one by one into the wider atlas. With the corner at (10, 3), row 2
    // starts at 5 * 1024 + 10 = 5130.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(m_bitmap.Alpha.begin() + y * size.x, size.x,
                    m_pixels.begin() + (corner->y + y) * kSize.x + corner->x);
    entry = SAtlasRegion::At(*corner, size, kSize);
    m_changed = true;
    return &*entry;
}

bool CGlyphAtlas::TakeChanged()
{
    const bool changed = m_changed;
    m_changed = false;
    return changed;
}
}  // namespace Platform
