/*
 * Checks the metrics and bitmaps of a TrueType font, the glyph atlas filled from it, and the fixed
 * metrics used when a font file cannot be loaded. The fixture opens the default font for each test
 * and skips the test where the file is absent. The fallback test stands outside the fixture, so it
 * runs on such machines too.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui_render/fixed_font.h"
#include "platform/ui_render/glyph_atlas.h"
#include "platform/ui_render/ttf_font.h"
#include "platform/ui_render/ui_resources.h"
#include "tests/common/log_capture.h"

namespace
{
using Platform::CTtfFont;
using Platform::CUiResources;

class TtfFontTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip or a failed ASSERT in SetUp keeps the test body from running, so the tests may
        // use font without a null check.
        if (!std::filesystem::exists(CUiResources::kDefaultFontPath))
            GTEST_SKIP() << "the DejaVu font (fonts-dejavu-core) is not installed";
        font = CTtfFont::Open(CUiResources::kDefaultFontPath, CUiResources::kFontBasePixels);
        ASSERT_TRUE(font);
    }

    std::unique_ptr<CTtfFont> font;
};

TEST_F(TtfFontTest, MeasuresWithoutADisplay)
{
    EXPECT_EQ(font->BaseSize(), 48.0f);
    EXPECT_GT(font->LineHeight(), 48.0f * 0.9f);
    EXPECT_GT(font->Ascent(), 0.0f);
    EXPECT_GT(font->Glyph(U'W').Advance, font->Glyph(U'i').Advance);
    EXPECT_GT(font->Glyph(U'ž').Advance, 0.0f);
    const auto cell = font->Glyph(U'A').Cell;
    // Cells are measured from the baseline and reach up to the ascent. The bottom lies below the
    // baseline even for "A", which has no descender.
    EXPECT_EQ(cell.Max.y, font->Ascent());
    EXPECT_LT(cell.Min.y, 0.0f);
}

TEST_F(TtfFontTest, RasterisesGlyphsTheSizeOfTheirCells)
{
    Platform::SGlyphBitmap bitmap;
    ASSERT_TRUE(font->Rasterise(U'Ř', bitmap));
    const auto cell = font->Glyph(U'Ř').Cell;
    EXPECT_NEAR(bitmap.Width, cell.Width(), 1.0f);
    EXPECT_NEAR(bitmap.Height, cell.Height(), 1.0f);
    EXPECT_GT(*std::max_element(bitmap.Alpha.begin(), bitmap.Alpha.end()), 200);
    EXPECT_FALSE(font->Rasterise(0x10FFFD, bitmap)) << "a private-use code point it lacks";
}

TEST_F(TtfFontTest, GlyphAtlasHoldsTheLatinLettersAndAddsOthersOnce)
{
    Platform::CGlyphAtlas atlas(*font);
    // TakeChanged reports a change once and clears it. The first call uses up the change made by
    // filling the atlas, so that later calls tell only what Find added.
    EXPECT_TRUE(atlas.TakeChanged());
    EXPECT_FALSE(atlas.TakeChanged());
    const Platform::SAtlasRegion* a = atlas.Find(U'a');
    ASSERT_NE(a, nullptr);
    EXPECT_GT(a->Max.x, a->Min.x);
    EXPECT_LT(a->Max.y, a->Min.y) << "rows are stored top first";
    EXPECT_NE(atlas.Find(U'ů'), nullptr);
    EXPECT_FALSE(atlas.TakeChanged()) << "prepared up front";
    EXPECT_NE(atlas.Find(U'Ж'), nullptr);
    EXPECT_TRUE(atlas.TakeChanged()) << "Cyrillic is added when first met";
    EXPECT_EQ(atlas.Find(0x10FFFD), nullptr);
    EXPECT_FALSE(atlas.TakeChanged());
}

TEST(UiResourcesTest, FallsBackToFixedMetricsWhenTheFontIsMissing)
{
    // Must exist before Load, which writes the messages checked below.
    PexoraTest::CLogCapture log;
    const CUiResources resources = CUiResources::Load("/nonexistent/font.ttf");
    EXPECT_EQ(resources.Font().BaseSize(), Platform::CFixedFont::kBaseSize);
    EXPECT_TRUE(log.Contains("/nonexistent/font.ttf"));
    EXPECT_TRUE(log.Contains("fixed metrics"));
    EXPECT_NE(resources.Sprites().Find(1), nullptr);
}
}  // namespace
