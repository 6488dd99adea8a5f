#pragma once

#include <cstddef>
#include <string_view>

namespace Platform
{
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the code point at index and moves index past it. A malformed sequence reads as one
// replacement character and skips a single byte, so a broken text still shows what it can.
char32_t DecodeUtf8(std::string_view text, size_t& index);
}  // namespace Platform
