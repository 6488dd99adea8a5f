/*
 * Makes a GUID from 16 random bytes, taken from OpenSSL or, when that fails, from the standard
 * library's random device. Fixed version and variant bits are stamped over the random ones before
 * the bytes are written as hex.
 */
#include "platform/core/guid.h"

#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <random>

namespace Platform
{
namespace
{
constexpr size_t kGuidBytes = 16;

std::array<uint8_t, kGuidBytes> RandomBytes()
{
    std::array<uint8_t, kGuidBytes> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
    {
        // The system source is still good enough for unique keys.
        std::random_device device;
        for (uint8_t& byte : bytes)
            byte = static_cast<uint8_t>(device());
    }
    return bytes;
}
}  // namespace

std::string NewGuid()
{
    std::string text;
    NewGuid(text);
    return text;
}

void NewGuid(std::string& out)
{
    std::array<uint8_t, kGuidBytes> bytes = RandomBytes();
    // The mask keeps the low four bits and the high digit becomes 4: 0xB7 turns into 0x47.
    // Likewise 0xF3 in byte 8 turns into 0xB3, leaving 122 random bits.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0Fu) | 0x40u);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3Fu) | 0x80u);  // RFC 4122 variant

    static constexpr char kHex[] = "0123456789abcdef";
    out.clear();
    out.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        // Dashes before these bytes split the 32 digits into groups of 8, 4, 4, 4 and 12, 36
        // characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out.push_back('-');
        out.push_back(kHex[bytes[i] >> 4u]);
        out.push_back(kHex[bytes[i] & 0x0Fu]);
    }
}
}  // namespace Platform
