/*
 * Checks Base64 in both directions with the standard vectors and with a run of all byte values,
 * then checks that decoding is strict. Malformed text must give no result at all, rather than the
 * part that could be read.
 */
#include "platform/crypto/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// RFC 4648 section 10.
TEST(Base64, EncodesAndDecodesTheStandardVectors)
{
    // The lengths 0 to 6 cover each remainder of three: one byte left over ends in two padding
    // signs, two bytes in one, and none in no padding.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases)
    {
        EXPECT_EQ(Platform::CBase64::Encode(Bytes(plain)), encoded);
        const auto decoded = Platform::CBase64::Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(*decoded, Bytes(plain)) << encoded;
    }
}

TEST(Base64, RoundTripsAllByteValues)
{
    // 256 is 85 * 3 + 1, so this run also ends in a padded group.
    std::vector<std::uint8_t> bytes(256);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i);
    const auto decoded = Platform::CBase64::Decode(Platform::CBase64::Encode(bytes));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, bytes);
}

TEST(Base64, RejectsInvalidText)
{
    // The non-ASCII case is four bytes long, so it passes the length rule and must fail on its
    // characters.
    const std::string cases[] = {
        "Zg=",       // length not a multiple of 4
        "Zm9vY",     // same
        "Z===",      // too much padding
        "====",      // only padding
        "Zg==Zg==",  // padding in the middle
        "Zm=v",      // same
        "Zm9v!A==",  // outside the alphabet
        "Zm9 v",     // whitespace inside
        " Zm9v",     // whitespace around
        "Zm9v\n",    // line break
        "Zm9-",      // URL-safe alphabet
        "\xC2\xA0"
        "AA",  // non-ASCII
    };
    for (const std::string& text : cases)
        EXPECT_FALSE(Platform::CBase64::Decode(text)) << text;
}
}  // namespace
