/*
 * Checks UTF-8 decoding against fixed byte sequences, then encodes code points and decodes them
 * again. Broken input must give replacement characters rather than stop the decoding.
 */
#include "platform/core/utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// PopUtf8 shortens the view it is given, and the loop ends only because even a broken sequence
// uses up at least one byte.
std::vector<char32_t> Decode(std::string_view text)
{
    std::vector<char32_t> codes;
    while (!text.empty())
        codes.push_back(Platform::PopUtf8(text));
    return codes;
}

TEST(Utf8Test, DecodesAndReplacesBrokenSequences)
{
    constexpr char32_t bad = Platform::kReplacementCharacter;
    // Decoding resumes one byte after a bad lead byte, so the three bytes of a surrogate half give
    // three replacements, not one.
    const struct
    {
        std::string Text;
        std::vector<char32_t> Codes;
    } cases[] = {
        {"a", {U'a'}},
        {"\xC5\xA1", {U'š'}},
        {"\xE2\x82\xAC", {U'€'}},
        {"\xF0\x9F\x90\x9C", {U'\U0001F41C'}},
        {"\xC5", {bad}},  // cut short
        {"\xC5"
         "a",
         {bad, U'a'}},                               // continuation missing
        {"\xC0\xAF", {bad, bad}},                    // overlong slash
        {"\xED\xA0\x80", {bad, bad, bad}},           // a lone surrogate half
        {"\xF4\x90\x80\x80", {bad, bad, bad, bad}},  // above U+10FFFF
        {"\x80z", {bad, U'z'}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decode(c.Text), c.Codes) << testing::PrintToString(c.Text);
}

TEST(Utf8Test, EncodingRoundTrips)
{
    // The pairs 0x7F/0x80, 0x7FF/0x800 and 0xFFFF/0x10000 sit on both sides of the points where
    // the encoding grows by a byte.
    for (char32_t code :
         {U'a', U'\u00E9', U'\u0161', U'\u20AC', U'\U0001F41C', char32_t{0x7F}, char32_t{0x80},
          char32_t{0x7FF}, char32_t{0x800}, char32_t{0xFFFF}, char32_t{0x10000}, char32_t{0x10FFFF}})
    {
        std::string text;
        Platform::AppendUtf8(text, code);
        EXPECT_EQ(Decode(text), std::vector<char32_t>{code}) << static_cast<uint32_t>(code);
    }
    // A surrogate is replaced while encoding; written out raw, it would decode to three
    // replacements.
    std::string surrogate;
    Platform::AppendUtf8(surrogate, 0xD800);
    EXPECT_EQ(Decode(surrogate), std::vector<char32_t>{Platform::kReplacementCharacter});
}
}  // namespace
