#pragma once

#include <glm/glm.hpp>

namespace Platform
{
// Where an item (a sprite, a glyph cell) lies in an atlas texture. Atlases store rows top first,
// so the item's lower left corner (UV 0, 0) maps to Min and its upper right (1, 1) to Max, whose
// v is the smaller one.
struct SAtlasRegion
{
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};

    // Places the item at its top-left pixel in an atlas of the given size.
    static SAtlasRegion At(glm::ivec2 corner, glm::ivec2 itemSize, glm::ivec2 atlasSize)
    {
        const glm::vec2 atlas(atlasSize);
        return {glm::vec2(corner.x, corner.y + itemSize.y) / atlas,
                glm::vec2(corner.x + itemSize.x, corner.y) / atlas};
    }
    glm::vec2 Map(glm::vec2 uv) const { return Min + uv * (Max - Min); }
};
}  // namespace Platform
