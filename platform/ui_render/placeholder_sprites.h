#pragma once

#include <cstdint>

#include "platform/ui_render/sprite_catalogue.h"

namespace Platform
{
// Sprites drawn in code, so menus have shapes before any art exists.
enum class EPlaceholderSprite : uint32_t
{
    None = 0,
    Panel = 1,     // white rounded rectangle, for slicing
    Button = 2,    // rounded rectangle with a shaded lower lip, for slicing
    Circle = 3,    // white disc
    Coin = 4,      // gold coin
    Crystal = 5,   // blue cut gem
    UnitIcon = 6,  // dark ant seen from above
};

inline constexpr uint32_t SpriteId(EPlaceholderSprite sprite)
{
    return static_cast<uint32_t>(sprite);
}

// Rasterises every placeholder sprite into the catalogue.
void AddPlaceholderSprites(CSpriteCatalogue& catalogue);
}  // namespace Platform
