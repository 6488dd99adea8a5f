/*
 * Covers text from markup and bytes to placed glyphs: splitting rich text into runs, decoding
 * UTF-8, then wrapping, aligning, scaling and tinting in a label. The first two are called
 * directly, while the layout tests build a label on a harness canvas and read its layout. That
 * layout follows the label's current text and size without a frame being run; only the colour test
 * needs a frame, to fill the draw list. Expected positions are exact because the fixed font gives
 * round metrics.
 */
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/rich_text.h"
#include "platform/ui/utf8.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using PexoraTest::CUiHarness;
using Platform::CText;
using Platform::EAlignment;
using Platform::SRichTextRun;

struct SRunCase
{
    const char* Text;
    // Each run as its text, its colour's red channel (-1: none) and its size (0: none).
    std::vector<std::tuple<std::string, float, float>> Runs;
};

TEST(RichTextTest, SplitsTextIntoStyledRunsByItsTags)
{
    // Colour and size are tracked apart, so their tags may overlap without nesting: in the fourth
    // case the size closes first and "c" keeps the colour. Within one kind the tags nest, and
    // closing the inner colour brings back the outer one.
    const SRunCase cases[] = {
        {"plain", {{"plain", -1.0f, 0.0f}}},
        {"a<color=#FF0000>b</color>c", {{"a", -1.0f, 0.0f}, {"b", 1.0f, 0.0f}, {"c", -1.0f, 0.0f}}},
        {"<color=#00000080>x", {{"x", 0.0f, 0.0f}}},
        {"<size=20>a<color=#FF0000>b</size>c</color>",
         {{"a", -1.0f, 20.0f}, {"b", 1.0f, 20.0f}, {"c", 1.0f, 0.0f}}},
        {"<color=#FF0000>red<color=#000000>black</color>red</color>",
         {{"red", 1.0f, 0.0f}, {"black", 0.0f, 0.0f}, {"red", 1.0f, 0.0f}}},
        // Malformed, unknown or unmatched tags stay as written.
        {"<b>bold</b>", {{"<b>bold</b>", -1.0f, 0.0f}}},
        {"<color=red>x", {{"<color=red>x", -1.0f, 0.0f}}},
        {"<color=#FF00>x", {{"<color=#FF00>x", -1.0f, 0.0f}}},
        {"<size=-3>x</size>", {{"<size=-3>x</size>", -1.0f, 0.0f}}},
        {"x</color>", {{"x</color>", -1.0f, 0.0f}}},
        {"1 < 2 > 0", {{"1 < 2 > 0", -1.0f, 0.0f}}},
        {"<size=12", {{"<size=12", -1.0f, 0.0f}}},
        {"<color=#FF0000></color>", {}},
    };
    // One parser and one vector serve every case, so Parse must drop earlier runs and tags left
    // open. The case ending in an unclosed colour is followed by one whose first run expects none.
    Platform::CRichTextParser parser;
    std::vector<SRichTextRun> runs;
    for (const SRunCase& test : cases)
    {
        const std::string_view text = test.Text;
        parser.Parse(text, runs);
        ASSERT_EQ(runs.size(), test.Runs.size()) << test.Text;
        for (size_t i = 0; i < runs.size(); ++i)
        {
            const auto& [expectedText, red, size] = test.Runs[i];
            // Begin and End are offsets into the source with End exclusive, so a run's text leaves
            // out the tags around it.
            EXPECT_EQ(text.substr(runs[i].Begin, runs[i].End - runs[i].Begin), expectedText) << test.Text;
            EXPECT_EQ(runs[i].Color ? runs[i].Color->r : -1.0f, red) << test.Text;
            EXPECT_EQ(runs[i].Size.value_or(0.0f), size) << test.Text;
        }
    }
    // The table compares only red, so the alpha of an eight-digit colour is checked here: hex 80
    // is 128 of 255.
    parser.Parse("<color=#00000080>x", runs);
    EXPECT_NEAR(runs[0].Color->a, 128.0f / 255.0f, 1e-6f);
}

TEST(Utf8Test, DecodesCodePointsAndReplacesBrokenSequences)
{
    const std::pair<std::string, std::u32string> cases[] = {
        {"Aé€😀", U"Aé€😀"},
        {"Příliš žluťoučký kůň", U"Příliš žluťoučký kůň"},
        {"\xC3", U"\uFFFD"},                      // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"a\xFFz", U"a\uFFFDz"},
    };
    for (const auto& [encoded, expected] : cases)
    {
        std::u32string decoded;
        // The loop has no step of its own because DecodeUtf8 advances index. It must move on even
        // over a broken sequence, or the loop would not end; the expected results show one
        // replacement for each bad byte, with decoding resumed at the next.
        for (size_t index = 0; index < encoded.size();)
            decoded.push_back(Platform::DecodeUtf8(encoded, index));
        EXPECT_EQ(decoded, expected) << encoded;
    }
}

// With the fixed font at size 20 every glyph advances 10, a line is 24 high and the ascent 16.
class TextLayoutTest : public ::testing::Test
{
protected:
    CText& MakeText(const char* text, glm::vec2 size)
    {
        CText& label = harness.MakeElement<CText>("Label", canvas.Object(), size);
        label.SetFontSize(20.0f);
        label.SetText(text);
        return label;
    }
    static std::vector<float> GlyphLefts(const CText& label)
    {
        std::vector<float> lefts;
        for (const auto& glyph : label.Layout().Glyphs())
            lefts.push_back(glyph.Cell.Min.x);
        return lefts;
    }

    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndInsideWordsTooLongForALine)
{
    CText& label = MakeText("Hello world", {60.0f, 100.0f});
    EXPECT_EQ(label.Layout().LineCount(), 2u);
    EXPECT_EQ(label.Layout().Glyphs().size(), 10u) << "the space at the break is not drawn";
    // "Hello" and "world" are 5 * 10 = 50 wide each, and two lines of 24 make 48.
    EXPECT_EQ(label.Layout().Extent(), glm::vec2(50.0f, 48.0f));

    label.SetText("abcdefghij");
    label.RectTransform()->SetSizeDelta({40.0f, 100.0f});
    // Four glyphs of 10 fit in a width of 40, so the ten letters break as 4, 4 and 2.
    EXPECT_EQ(label.Layout().LineCount(), 3u);

    label.SetText("ab\n\ncd");
    // The empty line between the two breaks counts as a line.
    EXPECT_EQ(label.Layout().LineCount(), 3u);

    label.SetWrap(false);
    label.SetText("Hello world");
    EXPECT_EQ(label.Layout().LineCount(), 1u);
    EXPECT_EQ(label.PreferredSize(), glm::vec2(110.0f, 24.0f));
}

TEST_F(TextLayoutTest, AlignsLinesAndTheBlockInsideTheRectangle)
{
    CText& label = MakeText("ab", {200.0f, 100.0f});
    EXPECT_EQ(GlyphLefts(label), (std::vector<float>{-100.0f, -90.0f}));
    EXPECT_EQ(label.Layout().Glyphs()[0].Cell.Max.y, 50.0f);

    label.SetAlignment(EAlignment::MiddleCenter);
    EXPECT_EQ(GlyphLefts(label), (std::vector<float>{-10.0f, 0.0f}));
    EXPECT_EQ(label.Layout().Glyphs()[0].Cell.Min.y, -12.0f);
    EXPECT_EQ(label.Layout().Glyphs()[0].Cell.Max.y, 12.0f);

    label.SetAlignment(EAlignment::LowerRight);
    label.SetText("ab \nc");  // trailing spaces take no room
    // The right edge is at 100. "ab" is 20 wide and starts at 80, "c" is 10 wide and starts at 90;
    // the undrawn space makes "c" the glyph at index 2.
    EXPECT_EQ(GlyphLefts(label), (std::vector<float>{80.0f, 90.0f, 90.0f}));
    EXPECT_EQ(label.Layout().Glyphs()[2].Cell.Min.y, -50.0f);
}

TEST_F(TextLayoutTest, SizeTagsScaleGlyphsAndTheirLine)
{
    CText& label = MakeText("a<size=40>b</size>", {200.0f, 100.0f});
    EXPECT_EQ(GlyphLefts(label), (std::vector<float>{-100.0f, -90.0f}));
    // At size 40 the "b" advances 20, so the line is 10 + 20 = 30 wide, and its tallest glyph
    // raises it from 24 to 48.
    EXPECT_EQ(label.Layout().Extent(), glm::vec2(30.0f, 48.0f));
    label.SetRichText(false);
    EXPECT_EQ(label.Layout().Glyphs().size(), 18u) << "the tags are shown as text";
}

TEST_F(TextLayoutTest, ColourTagsTintTheirGlyphsAndKeepTheLabelsFade)
{
    CText& label = MakeText("a<color=#FF0000>b</color>", {200.0f, 100.0f});
    label.SetColor({0.0f, 1.0f, 0.0f, 0.5f});
    harness.Frame();
    const auto& quads = harness.ui.DrawList().Quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].Texture, Platform::EDrawTexture::Glyph);
    EXPECT_EQ(quads[0].Id, static_cast<uint32_t>('a'));
    EXPECT_EQ(quads[0].Color, glm::vec4(0.0f, 1.0f, 0.0f, 0.5f));
    // The tag replaces the label's green but its opaque alpha does not undo the fade, so the quad
    // keeps the label's 0.5.
    EXPECT_EQ(quads[1].Color, glm::vec4(1.0f, 0.0f, 0.0f, 0.5f));
}

TEST_F(TextLayoutTest, KeepsItsLayoutUntilSomethingItDependsOnChanges)
{
    CText& label = MakeText("Hello world", {60.0f, 100.0f});
    // The address is compared because a layout built again from the same text would hold equal
    // glyphs, which contents alone could not tell apart.
    const auto* first = &label.Layout().Glyphs()[0];
    harness.Frame(2);
    label.SetText("Hello world");
    EXPECT_EQ(&label.Layout().Glyphs()[0], first);
    EXPECT_EQ(label.Layout().LineCount(), 2u);
    label.RectTransform()->SetSizeDelta({200.0f, 100.0f});
    EXPECT_EQ(label.Layout().LineCount(), 1u) << "a wider rectangle lays it out again";
}

TEST_F(TextLayoutTest, TellsWhereEachLineStartsInTheSourceText)
{
    // "Hello " wraps before "world"; the colour tag takes no room and starts no line.
    CText& label = MakeText("<color=#FF0000>Hello</color> world\nok", {60.0f, 100.0f});
    // The opening tag takes 15 characters, so "Hello" starts at 15. The closing tag fills 20 to 27
    // and the space is 28, which puts "world" at 29; the newline at 34 puts "ok" at 35, and the
    // text ends at 37.
    const Platform::CTextLayout& layout = label.Layout();
    ASSERT_EQ(layout.LineCount(), 3u);
    EXPECT_EQ(layout.LineSourceBegin(0), 15u);
    EXPECT_EQ(layout.LineSourceBegin(1), 29u) << "the space at the break belongs to the first line";
    EXPECT_EQ(layout.LineSourceBegin(2), 35u);
    EXPECT_EQ(layout.LineSourceBegin(3), 37u) << "past the last line: the text's length";
}
}  // namespace
