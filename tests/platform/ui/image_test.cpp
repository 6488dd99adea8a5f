/*
 * Checks the quads that an image puts into the interface's draw list for its simple, filled and
 * sliced types. Each test changes the image and calls Draw, which runs a frame and returns the
 * resulting quads. Exact corners and texture coordinates are compared where the shape is a plain
 * rectangle, and the summed area where it is cut into pieces. Positions are in screen points, half
 * the size of the canvas units used to lay the image out.
 */
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include "platform/ui_render/placeholder_sprites.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using PexoraTest::CUiHarness;
using Platform::CImage;
using Platform::EFillMethod;
using Platform::EFillOrigin;
using Platform::EImageType;
using Platform::SDrawQuad;

// Uses the shoelace formula: the cross products of neighbouring corners add up to twice the signed
// area. The absolute value makes the winding irrelevant, but the corners must follow each other
// around the outline. A quad with two corners in one place still gives the right area of its
// triangle.
float Area(const SDrawQuad& quad)
{
    float twice = 0.0f;
    for (size_t i = 0; i < 4; ++i)
    {
        const glm::vec2 a = quad.Positions[i];
        const glm::vec2 b = quad.Positions[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

class ImageTest : public ::testing::Test
{
protected:
    // A 200 x 100 image at the centre; on the 540 x 960 screen that is 100 x 50 points.
    CImage& MakeImage() { return harness.MakeElement<CImage>("Image", canvas.Object(), {200.0f, 100.0f}); }
    // The result refers to the interface's own list, so tests read it before they draw again.
    const std::vector<SDrawQuad>& Draw()
    {
        harness.Frame();
        return harness.ui.DrawList().Quads();
    }
    // The sum equals the covered area only while the pieces don't overlap, so an overlap or a gap
    // shows as a wrong total.
    float DrawnArea()
    {
        float area = 0.0f;
        for (const SDrawQuad& quad : Draw())
            area += Area(quad);
        return area;
    }

    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    static constexpr float kFullArea = 100.0f * 50.0f;  // [Units: screen points squared]
};

TEST_F(ImageTest, SimpleImageIsOneQuadOverItsRectangle)
{
    CImage& image = MakeImage();
    image.SetColor({1.0f, 0.5f, 0.25f, 1.0f});
    const auto& quads = Draw();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].Texture, Platform::EDrawTexture::White);
    // Corner 0 is the lower left, 270 - 50 and 480 - 25, and corner 2 the one diagonally across.
    EXPECT_EQ(quads[0].Positions[0], glm::vec2(220.0f, 455.0f));
    EXPECT_EQ(quads[0].Positions[2], glm::vec2(320.0f, 505.0f));
    EXPECT_EQ(quads[0].Color, glm::vec4(1.0f, 0.5f, 0.25f, 1.0f));
}

struct SLinearFill
{
    EFillMethod Method;
    EFillOrigin Origin;
    float Amount;
    glm::vec2 Min;  // expected screen rectangle
    glm::vec2 Max;
    glm::vec2 UvMin;
    glm::vec2 UvMax;
};

TEST_F(ImageTest, LinearFillsCutTheQuadFromTheirOrigin)
{
    // A horizontal fill with no origin starts at the left: 220 + 0.25 * 100 = 245. The texture
    // coordinates are cut by the same share as the rectangle, so the picture is cropped and not
    // squeezed.
    const SLinearFill cases[] = {
        {EFillMethod::Horizontal,
         EFillOrigin::None,
         0.25f,
         {220.0f, 455.0f},
         {245.0f, 505.0f},
         {0.0f, 0.0f},
         {0.25f, 1.0f}},
        {EFillMethod::Horizontal,
         EFillOrigin::Right,
         0.25f,
         {295.0f, 455.0f},
         {320.0f, 505.0f},
         {0.75f, 0.0f},
         {1.0f, 1.0f}},
        {EFillMethod::Vertical,
         EFillOrigin::Bottom,
         0.5f,
         {220.0f, 455.0f},
         {320.0f, 480.0f},
         {0.0f, 0.0f},
         {1.0f, 0.5f}},
        {EFillMethod::Vertical,
         EFillOrigin::Top,
         0.5f,
         {220.0f, 480.0f},
         {320.0f, 505.0f},
         {0.0f, 0.5f},
         {1.0f, 1.0f}},
    };
    CImage& image = MakeImage();
    image.SetType(EImageType::Filled);
    for (const SLinearFill& fill : cases)
    {
        image.SetFillMethod(fill.Method);
        image.SetFillOrigin(fill.Origin);
        image.SetFillAmount(fill.Amount);
        const auto& quads = Draw();
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].Positions[0], fill.Min);
        EXPECT_EQ(quads[0].Positions[2], fill.Max);
        EXPECT_EQ(quads[0].Uvs[0], fill.UvMin);
        EXPECT_EQ(quads[0].Uvs[2], fill.UvMax);
    }
    // An empty fill gives no quad at all, not one of zero width, and amounts above 1 are clamped.
    image.SetFillAmount(0.0f);
    EXPECT_TRUE(Draw().empty());
    image.SetFillAmount(7.0f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
}

TEST_F(ImageTest, RadialFillSweepsFromTheTopClockwise)
{
    CImage& image = MakeImage();
    image.SetType(EImageType::Filled);
    image.SetFillMethod(EFillMethod::Radial360);
    for (const float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f})
    {
        image.SetFillAmount(amount);
        // The area must follow the amount although the image is twice as wide as high. At 0.125
        // the edge therefore runs to the corner, a triangle of 50 * 25 / 2 = 625 out of 5000; a
        // true 45 degree cut would cover only 312.5.
        EXPECT_NEAR(DrawnArea(), kFullArea * amount, 1e-2f) << amount;
    }
    // A quarter from the top covers the upper right quarter, or the upper left going the other way.
    image.SetFillAmount(0.25f);
    for (const bool clockwise : {true, false})
    {
        image.SetFillClockwise(clockwise);
        for (const SDrawQuad& quad : Draw())
            for (const glm::vec2& corner : quad.Positions)
            {
                // A quarter fill stays above the centre in both directions; only the side changes.
                EXPECT_GE(corner.y, 480.0f - 1e-3f);
                EXPECT_TRUE(clockwise ? corner.x >= 270.0f - 1e-3f : corner.x <= 270.0f + 1e-3f);
            }
    }
}

TEST_F(ImageTest, SlicedImageKeepsItsBordersAndShrinksThemWhenTooSmall)
{
    CImage& image = MakeImage();
    image.SetSprite(Platform::SpriteId(Platform::EPlaceholderSprite::Panel));
    image.SetType(EImageType::Sliced);
    const auto& quads = Draw();
    ASSERT_EQ(quads.size(), 9u);
    // The lower left corner piece: 24 canvas units (12 points) square, a 24 / 64 slice of the sprite.
    EXPECT_EQ(quads[0].Positions[0], glm::vec2(220.0f, 455.0f));
    // 220 + 12 and 455 + 12: the border keeps its own size and does not stretch with the image.
    EXPECT_EQ(quads[0].Positions[2], glm::vec2(232.0f, 467.0f));
    EXPECT_FLOAT_EQ(quads[0].Uvs[2].x, 24.0f / 64.0f);
    EXPECT_NEAR(DrawnArea(), kFullArea, 1e-2f);

    // Two borders of 24 need 48 units but only 30 are there, so each shrinks to 15. Nothing
    // remains for the edges and the middle, and those five pieces are left out.
    image.RectTransform()->SetSizeDelta({30.0f, 30.0f});
    EXPECT_EQ(Draw().size(), 4u) << "only the shrunk corners are left";
    EXPECT_NEAR(DrawnArea(), 15.0f * 15.0f, 1e-2f);
}

TEST_F(ImageTest, NativeSizeIsTheSpritesPixels)
{
    CImage& image = MakeImage();
    image.SetSprite(Platform::SpriteId(Platform::EPlaceholderSprite::Coin));
    image.SetNativeSize();
    // One sprite pixel becomes one canvas unit.
    EXPECT_EQ(image.RectTransform()->Size(), glm::vec2(128.0f));
    image.SetSprite(12345);  // unknown: nothing changes, and it draws as plain colour
    image.SetNativeSize();
    EXPECT_EQ(image.RectTransform()->Size(), glm::vec2(128.0f));
    EXPECT_EQ(Draw()[0].Texture, Platform::EDrawTexture::White);
}
}  // namespace
