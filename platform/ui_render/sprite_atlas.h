#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/ui_render/atlas_region.h"
#include "platform/ui_render/sprite_catalogue.h"

namespace Platform
{
// Every sprite of a catalogue packed into one RGBA image, for one texture on the GPU.
class CSpriteAtlas
{
public:
    static constexpr glm::ivec2 kSize{1024, 1024};  // [Units: px]
    static constexpr int kPadding = 2;              // [Units: px]

    // A sprite that does not fit is left out, with an error.
    explicit CSpriteAtlas(const CSpriteCatalogue& catalogue);

    // Null for a sprite the atlas does not hold.
    const SAtlasRegion* Find(uint32_t id) const;
    glm::ivec2 Size() const { return kSize; }
    // Top row first, bytes R, G, B, A.
    const std::vector<uint32_t>& Pixels() const { return m_pixels; }

private:
    std::vector<uint32_t> m_pixels;
    std::unordered_map<uint32_t, SAtlasRegion> m_regions;
};
}  // namespace Platform
