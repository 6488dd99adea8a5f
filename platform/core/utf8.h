#pragma once

#include <string>
#include <string_view>

namespace Platform
{
// Code point that stands in for a broken UTF-8 sequence.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at the start of text and drops its bytes; a broken or overlong sequence
// gives kReplacementCharacter and drops one byte. text must not be empty.
char32_t PopUtf8(std::string_view& text);

void AppendUtf8(std::string& out, char32_t code);
}  // namespace Platform
