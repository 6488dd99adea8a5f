/*
 * Checks that sprite names used by designer data lead to drawn placeholder sprites. Each name is
 * looked up in two ways, by its id in the filled catalogue and through FindPlaceholderSprite, and
 * both must agree on the id.
 */
#include <gtest/gtest.h>

#include "platform/ui_render/placeholder_sprites.h"

namespace PexoraTest
{
namespace
{
TEST(PlaceholderSpritesTest, TheSpritesTheDesignerDataNamesAreDrawn)
{
    Platform::CSpriteCatalogue catalogue;
    Platform::AddPlaceholderSprites(catalogue);
    for (const char* name :
         {"Sprites/Currency/Coin", "Sprites/Currency/Crystal_Big", "Sprites/Units/Melee_01",
          "Sprites/Units/Range_20_Icon", "Sprites/Units/Boss_10_Dragon_Icon", "Sprites/Statistics/Health",
          "Sprites/UnitTypes/Boss", "Sprites/Upgrades/OfflineEarnings", Platform::kPointingHandSprite})
    {
        const Platform::SSprite* sprite = catalogue.Find(Platform::SpriteIdOf(name));
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_GT(sprite->Size.x, 0) << name;
        EXPECT_EQ(Platform::FindPlaceholderSprite(name), Platform::SpriteIdOf(name)) << "layouts name it too";
    }
    // An unlisted name must fail in both lookups: a null sprite here and an empty optional below.
    EXPECT_EQ(catalogue.Find(Platform::SpriteIdOf("Sprites/Units/Melee_21")), nullptr);
    EXPECT_NE(catalogue.Find(Platform::SpriteId(Platform::EPlaceholderSprite::Coin)), nullptr);
    EXPECT_EQ(Platform::FindPlaceholderSprite("Coin"),
              Platform::SpriteId(Platform::EPlaceholderSprite::Coin));
    EXPECT_EQ(Platform::FindPlaceholderSprite("Sprites/Units/Melee_21"), std::nullopt);
}
}  // namespace
}  // namespace PexoraTest
