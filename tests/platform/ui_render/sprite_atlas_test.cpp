/*
 * Checks the pixels of the placeholder sprites and then their copies in the packed atlas. Both
 * tests fill a fresh catalogue; the second builds an atlas from it and compares pixels at the
 * place each region gives.
 */
#include "platform/ui_render/sprite_atlas.h"

#include <gtest/gtest.h>

#include "platform/ui_render/placeholder_sprites.h"

namespace
{
using Platform::EPlaceholderSprite;

// Pixels are stored row by row from the top, with alpha in the highest eight bits. The point must
// lie inside the sprite, as nothing here checks it.
uint8_t AlphaAt(const Platform::SSprite& sprite, int x, int y)
{
    return static_cast<uint8_t>(sprite.Rgba[static_cast<size_t>(y * sprite.Size.x + x)] >> 24);
}

TEST(PlaceholderSpritesTest, DrawsShapesWithSoftEdges)
{
    Platform::CSpriteCatalogue catalogue;
    Platform::AddPlaceholderSprites(catalogue);
    for (const EPlaceholderSprite kind :
         {EPlaceholderSprite::Panel, EPlaceholderSprite::Button, EPlaceholderSprite::Circle,
          EPlaceholderSprite::Coin, EPlaceholderSprite::Crystal})
    {
        const Platform::SSprite* sprite = catalogue.Find(Platform::SpriteId(kind));
        ASSERT_NE(sprite, nullptr);
        ASSERT_EQ(sprite->Rgba.size(), static_cast<size_t>(sprite->Size.x * sprite->Size.y));
        EXPECT_EQ(AlphaAt(*sprite, sprite->Size.x / 2, sprite->Size.y / 2), 255) << static_cast<int>(kind);
        EXPECT_EQ(AlphaAt(*sprite, 0, 0), 0) << "corners stay clear " << static_cast<int>(kind);
    }
    const Platform::SSprite* ant = catalogue.Find(Platform::SpriteId(EPlaceholderSprite::UnitIcon));
    ASSERT_NE(ant, nullptr);
    EXPECT_EQ(AlphaAt(*ant, 64, 28), 255) << "head";
    EXPECT_EQ(AlphaAt(*ant, 10, 120), 0);
    EXPECT_EQ(catalogue.Find(Platform::SpriteId(EPlaceholderSprite::Panel))->Border, glm::vec4(24.0f));
}

TEST(SpriteAtlasTest, PacksEverySpriteWhereItsRegionSays)
{
    Platform::CSpriteCatalogue catalogue;
    Platform::AddPlaceholderSprites(catalogue);
    const Platform::CSpriteAtlas atlas(catalogue);
    for (const auto& [id, sprite] : catalogue.All())
    {
        const Platform::SAtlasRegion* region = atlas.Find(id);
        ASSERT_NE(region, nullptr) << id;
        // UV (0, 1) is the sprite's top-left pixel.
        const glm::vec2 topLeft = region->Map({0.0f, 1.0f}) * glm::vec2(atlas.Size());
        const size_t atlasIndex = static_cast<size_t>(topLeft.y) * static_cast<size_t>(atlas.Size().x) +
                                  static_cast<size_t>(topLeft.x);
        const int middle = sprite.Size.y / 2 * sprite.Size.x + sprite.Size.x / 2;
        EXPECT_EQ(atlas.Pixels()[atlasIndex], sprite.Rgba[0]) << id;
        // Moving down a row in the atlas takes the atlas's width, not the sprite's. For a 128 x
        // 128 sprite in an atlas 1024 wide, the middle is 64 * 1024 + 64 = 65600 past the corner,
        // against 8256 in the sprite. The middle matters because a clear corner looks the same in
        // many sprites.
        EXPECT_EQ(atlas.Pixels()[atlasIndex +
                                 static_cast<size_t>(sprite.Size.y / 2 * atlas.Size().x + sprite.Size.x / 2)],
                  sprite.Rgba[static_cast<size_t>(middle)])
            << id;
    }
    EXPECT_EQ(atlas.Find(999), nullptr);
}
}  // namespace
