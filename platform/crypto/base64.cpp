/*
 * Encodes and decodes base64 on top of OpenSSL's block functions. Encoding appends chunk after
 * chunk to one string. Decoding validates the text and counts its padding first, since that count
 * is needed at the end to cut the surplus zero bytes off the result.
 */
#include "platform/crypto/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

namespace Platform
{
namespace
{
constexpr std::size_t kQuantumChars = 4;  // base64 text comes in groups of 4 characters
constexpr std::size_t kQuantumBytes = 3;

bool IsAlphabet(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// EVP_DecodeBlock skips surrounding whitespace and reports padding as zero bytes, so the text is
// checked here first and the padding count is known exactly.
std::optional<std::size_t> CountPadding(std::string_view text)
{
    if (text.size() % kQuantumChars != 0)
        return std::nullopt;
    std::size_t padding = 0;
    // Stops at two, so a third '=' stays in the body and fails the alphabet check. Empty text
    // passes with a count of 0.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    const std::string_view body = text.substr(0, text.size() - padding);
    if (!std::all_of(body.begin(), body.end(), IsAlphabet))
        return std::nullopt;
    return padding;
}
}  // namespace

std::string CBase64::Encode(std::span<const std::uint8_t> bytes)
{
    std::string text;
    std::size_t offset = 0;
    // EVP_EncodeBlock takes an int length; large inputs go through in whole quanta.
    constexpr std::size_t kChunkBytes = kQuantumBytes * (1u << 20);
    while (offset < bytes.size())
    {
        // Only the last chunk can have a length that is not a multiple of 3, so '=' never lands in
        // the middle of the text.
        const std::size_t count = std::min(kChunkBytes, bytes.size() - offset);
        const std::size_t start = text.size();
        // Four characters for each started group of 3 bytes, plus one for the NUL that
        // EVP_EncodeBlock appends: 4 bytes need 8 + 1. The resize after the call drops the NUL
        // again.
        text.resize(start + (count + kQuantumBytes - 1) / kQuantumBytes * kQuantumChars + 1);
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + start),
                                            bytes.data() + offset, static_cast<int>(count));
        text.resize(start + static_cast<std::size_t>(written));
        offset += count;
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> CBase64::Decode(std::string_view text)
{
    const std::optional<std::size_t> padding = CountPadding(text);
    if (!padding || text.size() > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    std::vector<std::uint8_t> bytes(text.size() / kQuantumChars * kQuantumBytes);
    if (text.empty())
        return bytes;
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0 || static_cast<std::size_t>(decoded) != bytes.size())
        return std::nullopt;
    // "TWE=" decodes to 3 bytes with a padding count of 1, which leaves the 2 bytes of "Ma".
    bytes.resize(bytes.size() - *padding);
    return bytes;
}
}  // namespace Platform
