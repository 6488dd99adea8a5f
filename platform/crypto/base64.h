#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
// Standard base64 (RFC 4648 alphabet with '=' padding, no line breaks).
class CBase64
{
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Null for anything but canonical padded base64: a wrong length, a character outside the
    // alphabet, whitespace, or '=' anywhere but the last one or two places.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};
}  // namespace Platform
