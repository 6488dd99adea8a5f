#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/name_hash.h"
#include "platform/ui_render/sprite_catalogue.h"

namespace Platform
{
// Sprites drawn in code, so menus have shapes before any art exists.
enum class EPlaceholderSprite : uint32_t
{
    None = 0,
    Panel = 1,         // white rounded rectangle, for slicing
    Button = 2,        // rounded rectangle with a shaded lower lip, for slicing
    Circle = 3,        // white disc
    Coin = 4,          // gold coin
    Crystal = 5,       // blue cut gem
    UnitIcon = 6,      // dark ant seen from above
    WheelSegment = 7,  // a sixth of a disc pointing up from the centre, white, for tinting
    WheelArrow = 8,    // pointer at the top of the square, tip down towards the centre
    UnitCard = 9,      // framed card with a lighter face, for slicing
};

inline constexpr uint32_t SpriteId(EPlaceholderSprite sprite)
{
    return static_cast<uint32_t>(sprite);
}

// The placeholder sprite of that name, a shape ("Panel", "Coin") or a sprite the designer data names
// by path ("Sprites/Currency/Coin"); none when unknown.
std::optional<uint32_t> FindPlaceholderSprite(std::string_view name);

// The id of a sprite the designer data names by path ("Sprites/Currency/Coin"); the high bit keeps
// it clear of the numbered placeholders above.
inline constexpr uint32_t SpriteIdOf(std::string_view name)
{
    return static_cast<uint32_t>(NameHash(name)) | 0x80000000u;
}

inline constexpr const char* kPointingHandSprite = "Sprites/UI/PointingHand";
// The marks of buttons: a video to watch, a locked feature, the way home.
inline constexpr const char* kAdSprite = "Sprites/UI/Ad";
inline constexpr const char* kLockSprite = "Sprites/UI/Lock";
inline constexpr const char* kHomeSprite = "Sprites/UI/Home";

// Rasterises every placeholder sprite into the catalogue, the named ones of the designer data
// (currencies, ants by family and rank, bosses, statistics, unit types, upgrades, the pointing hand)
// included.
void AddPlaceholderSprites(CSpriteCatalogue& catalogue);
}  // namespace Platform
