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
          "Sprites/Units/Range_20_Icon", Platform::kPointingHandSprite})
    {
        const Platform::SSprite* sprite = catalogue.Find(Platform::SpriteIdOf(name));
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_GT(sprite->Size.x, 0) << name;
    }
    EXPECT_EQ(catalogue.Find(Platform::SpriteIdOf("Sprites/Units/Melee_21")), nullptr);
    EXPECT_NE(catalogue.Find(Platform::SpriteId(Platform::EPlaceholderSprite::Coin)), nullptr);
}
}  // namespace
}  // namespace PexoraTest
