/*
 * Checks an animation that runs through the columns of a sprite strip by setting texture
 * coordinates on an image. The fixture builds the image on a canvas with four columns at 30 frames
 * a second, then steps the clock to chosen times. One test compares the column and its coordinates
 * at those times, the other looks at the quad that ends up in the draw list.
 */
#include "engine/presentation/particles/simple_sheet_animation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui_render/placeholder_sprites.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
class SimpleSheetAnimationTest : public ::testing::Test
{
protected:
    SimpleSheetAnimationTest()
    {
        image = &harness.MakeElement<VelmoEngine::CUiSheetImage>("Strip", canvas.Object(), {100.0f, 100.0f});
        image->SetSprite(Platform::SpriteId(Platform::EPlaceholderSprite::Coin));
        animation = image->Object().AddComponent<VelmoEngine::CSimpleSheetAnimation>();
        animation->SetColumns(4);
        animation->SetFps(30);
    }

    // Steps frames until the scaled clock reads the time; the clock takes at most a third of a second a
    // frame.
    void StepTo(double time)
    {
        // Long waits are split into steps of 0.25 s at most, and the last step is just the
        // remainder. Time cannot go back, so a test must ask for rising times.
        while (harness.world.Clock().Time() < time)
        {
            harness.window.Poll();
            harness.world.Step(std::min(time - harness.world.Clock().Time(), 0.25));
        }
    }

    const Platform::SDrawQuad* DrawnQuad() const
    {
        // Finds the first sprite quad that carries the image's sprite and gives null when it was
        // not drawn.
        for (const Platform::SDrawQuad& quad : harness.ui.DrawList().Quads())
            if (quad.Texture == Platform::EDrawTexture::Sprite && quad.Id == image->Sprite())
                return &quad;
        return nullptr;
    }

    PexoraTest::CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    VelmoEngine::CUiSheetImage* image = nullptr;
    VelmoEngine::CSimpleSheetAnimation* animation = nullptr;
};

TEST_F(SimpleSheetAnimationTest, AdvancesAColumnEveryThirtiethOfASecondAndRestartsEachSecond)
{
    struct SCase
    {
        double Time;
        int Column;
    };
    // The column is ceil(fraction of the second * 30) modulo 4.
    const SCase cases[] = {{0.01, 1}, {0.04, 2}, {0.08, 3}, {0.11, 0}, {0.14, 1}, {0.99, 2}, {1.001, 1}};
    for (const SCase& c : cases)
    {
        StepTo(c.Time);
        EXPECT_EQ(animation->CurrentColumn(), c.Column) << c.Time;
        ASSERT_TRUE(image->Uvs().has_value());
        // Corner 0 holds the left edge and corner 2 the right edge; each column is a quarter of
        // the texture wide.
        EXPECT_FLOAT_EQ((*image->Uvs())[0].x, c.Column * 0.25f) << c.Time;
        EXPECT_FLOAT_EQ((*image->Uvs())[2].x, (c.Column + 1) * 0.25f) << c.Time;
    }
}

TEST_F(SimpleSheetAnimationTest, TheImageDrawsOnlyTheCurrentColumn)
{
    // 0.04 * 30 = 1.2 rounds up to column 2, which spans 0.5 to 0.75 across and the full height.
    StepTo(0.04);
    const Platform::SDrawQuad* quad = DrawnQuad();
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->Uvs[0], glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(quad->Uvs[1], glm::vec2(0.5f, 1.0f));
    EXPECT_EQ(quad->Uvs[2], glm::vec2(0.75f, 1.0f));
    EXPECT_EQ(quad->Uvs[3], glm::vec2(0.75f, 0.0f));

    image->ClearUvs();
    // Without this the animation would be free to set new coordinates on the next frame and undo
    // the clearing.
    animation->SetEnabled(false);
    harness.Frame();
    ASSERT_NE(DrawnQuad(), nullptr);
    EXPECT_EQ(DrawnQuad()->Uvs[2], glm::vec2(1.0f)) << "without texture coordinates it is a plain image";
}
}  // namespace
