/*
 * Builds the atlas image once, in the constructor: sorted sprites get corners from the shelf
 * packer, their pixels are copied in, and their regions are recorded for Find.
 */
#include "platform/ui_render/sprite_atlas.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/ui_render/shelf_packer.h"

namespace Platform
{
CSpriteAtlas::CSpriteAtlas(const CSpriteCatalogue& catalogue)
    : m_pixels(static_cast<size_t>(kSize.x) * static_cast<size_t>(kSize.y), 0)
{
    // Tallest first packs shelves tighter; ids break ties so the atlas comes out the same each run.
    std::vector<uint32_t> ids;
    for (const auto& [id, sprite] : catalogue.All())
        ids.push_back(id);
    std::sort(ids.begin(), ids.end(),
              [&](uint32_t a, uint32_t b)
              {
                  const int heightA = catalogue.Find(a)->Size.y;
                  const int heightB = catalogue.Find(b)->Size.y;
                  return heightA != heightB ? heightA > heightB : a < b;
              });
    CShelfPacker packer(kSize, kPadding);
    for (const uint32_t id : ids)
    {
        const SSprite& sprite = *catalogue.Find(id);
        const auto corner = packer.Place(sprite.Size);
        // The pixel count is compared with the size so that the copy below cannot read past the
        // end of Rgba.
        if (!corner || sprite.Rgba.size() != static_cast<size_t>(sprite.Size.x * sprite.Size.y))
        {
            CLog::Error(
                Format("Renderer: sprite {0} is left out of the atlas (full, or its pixels are wrong)", id));
            continue;
        }
        // The atlas is wider than a sprite, so rows are copied one by one: for a corner at (2, 2),
        // row 1 starts at pixel 3 * 1024 + 2 = 3074.
        for (int y = 0; y < sprite.Size.y; ++y)
            std::copy_n(sprite.Rgba.begin() + y * sprite.Size.x, sprite.Size.x,
                        m_pixels.begin() + (corner->y + y) * kSize.x + corner->x);
        m_regions.emplace(id, SAtlasRegion::At(*corner, sprite.Size, kSize));
    }
}

const SAtlasRegion* CSpriteAtlas::Find(uint32_t id) const
{
    // The map is not changed after construction, so the returned pointer stays valid as long as
    // the atlas lives.
    const auto found = m_regions.find(id);
    return found == m_regions.end() ? nullptr : &found->second;
}
}  // namespace Platform
