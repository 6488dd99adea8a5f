/*
 * Decodes one UTF-8 sequence per call. The lead byte gives the length, and each following byte
 * adds six bits.
 */
#include "platform/ui/utf8.h"

#include <cstdint>

namespace Platform
{
// The index must be below text.size(), as the lead byte is read unchecked.
char32_t DecodeUtf8(std::string_view text, size_t& index)
{
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(text[at]); };
    const uint8_t lead = byte(index);
    size_t length = 0;
    char32_t codePoint = 0;
    if (lead < 0x80)
    {
        ++index;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        codePoint = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        codePoint = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        codePoint = lead & 0x07;
    }
    // Also catches a text that ends mid-sequence, which keeps the reads below in range.
    if (length == 0 || index + length > text.size())
    {
        ++index;
        return kReplacementCharacter;
    }
    for (size_t i = 1; i < length; ++i)
    {
        if ((byte(index + i) & 0xC0) != 0x80)
        {
            ++index;
            return kReplacementCharacter;
        }
        // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
        codePoint = codePoint << 6 | (byte(index + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are malformed too.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is rejected.
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    {
        ++index;
        return kReplacementCharacter;
    }
    index += length;
    return codePoint;
}
}  // namespace Platform
