/*
 * Checks AES-256 in CBC mode with PKCS7 padding, first against a published vector, then by
 * encrypting and decrypting texts of many lengths, and last with ciphertext that must be refused.
 * Both directions return an optional-like result, so the tests check for success before they read
 * the bytes.
 */
#include "platform/crypto/aes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{
using Bytes = std::vector<std::uint8_t>;

// Reads two digits at a time; a lone digit at the end is ignored.
Bytes FromHex(const std::string& hex)
{
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::array<std::uint8_t, Platform::CAes::KeySize> Key(std::uint8_t fill)
{
    std::array<std::uint8_t, Platform::CAes::KeySize> key{};
    key.fill(fill);
    return key;
}

// A fixed IV makes the ciphertext repeatable, and the standard vector below holds only for this
// one.
const std::array<std::uint8_t, Platform::CAes::IvSize> kIv = {0, 1, 2,  3,  4,  5,  6,  7,
                                                              8, 9, 10, 11, 12, 13, 14, 15};

// NIST SP 800-38A, CBC-AES256 block 1; the second block is the PKCS7 padding block.
TEST(Aes, MatchesTheStandardVectorAndAddsAPaddingBlock)
{
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    // The span has a fixed extent of 32, so the key must hold exactly 32 bytes, here from 64 hex
    // digits.
    const auto cipher =
        Platform::CAes::EncryptCbc(std::span<const std::uint8_t, 32>(key.data(), 32), kIv, plain);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(*cipher, FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6485a5c81519cf378fa36d42b8547edc0"));
}

TEST(Aes, RoundTripsEveryLengthAroundTheBlockSize)
{
    for (const std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u})
    {
        Bytes plain(length);
        for (std::size_t i = 0; i < length; ++i)
            plain[i] = static_cast<std::uint8_t>(i * 7);
        const auto cipher = Platform::CAes::EncryptCbc(Key(1), kIv, plain);
        ASSERT_TRUE(cipher) << length;
        // Padding adds 1 to 16 bytes, so a full last block gains another one: 15 bytes give 16, 16
        // give 32 and 1000 give 1008.
        EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16) << length;
        const auto back = Platform::CAes::DecryptCbc(Key(1), kIv, *cipher);
        ASSERT_TRUE(back) << length;
        EXPECT_EQ(*back, plain) << length;
    }
}

TEST(Aes, RefusesBrokenCiphertext)
{
    // Twenty bytes encrypt to 32, so dropping one leaves 31, which is not a whole number of
    // blocks.
    const Bytes plain(20, 0x41);
    const auto cipher = Platform::CAes::EncryptCbc(Key(1), kIv, plain);
    ASSERT_TRUE(cipher);

    const Bytes notWholeBlocks(cipher->begin(), cipher->end() - 1);
    EXPECT_FALSE(Platform::CAes::DecryptCbc(Key(1), kIv, notWholeBlocks));
    // Even an empty text encrypts to one block, so empty ciphertext cannot be valid.
    EXPECT_FALSE(Platform::CAes::DecryptCbc(Key(1), kIv, Bytes{}));

    // A wrong key almost always breaks the padding; when it does not, the text still differs.
    const auto wrongKey = Platform::CAes::DecryptCbc(Key(2), kIv, *cipher);
    EXPECT_TRUE(!wrongKey || *wrongKey != plain);
}
}  // namespace
