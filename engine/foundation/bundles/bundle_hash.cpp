/*
 * Converts a 128-bit hash to and from text, with High as the first 16 digits and Low as the last
 * 16.
 */
#include "engine/foundation/bundles/bundle_hash.h"

#include <cctype>
#include <charconv>
#include <cinttypes>
#include <cstdio>

namespace VelmoEngine
{
namespace
{
constexpr size_t kHexDigits = 32;

bool ParseHalf(std::string_view text, uint64_t& out)
{
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    // Sixteen hexadecimal digits exactly fill 64 bits, so the value cannot overflow.
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 16);
    return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

std::optional<SHash128> SHash128::Parse(std::string_view text)
{
    SHash128 hash;
    if (text.size() != kHexDigits || !ParseHalf(text.substr(0, kHexDigits / 2), hash.High) ||
        !ParseHalf(text.substr(kHexDigits / 2), hash.Low))
        return std::nullopt;
    return hash;
}

std::string SHash128::ToString() const
{
    // The extra char holds the terminator. Zero padding keeps the length fixed: High 0 and Low 10
    // give 31 zeros and an "a".
    char text[kHexDigits + 1] = {};
    std::snprintf(text, sizeof text, "%016" PRIx64 "%016" PRIx64, High, Low);
    return text;
}
}  // namespace VelmoEngine
