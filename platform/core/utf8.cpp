/*
 * Converts between UTF-8 bytes and code points, one code point per call. Decoding consumes the
 * front of the caller's view and drops at least one byte each time, so a loop that runs until the
 * view is empty ends even on broken input. Both directions keep the same limits: surrogates and
 * codes above the maximum turn into kReplacementCharacter.
 */
#include "platform/core/utf8.h"

namespace Platform
{
namespace
{
constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Lead byte forms of the multi-byte sequences and the smallest code each may carry.
struct SLeadForm
{
    unsigned char Mask;
    unsigned char Pattern;
    size_t Length;
    char32_t Smallest;
};
// The patterns exclude one another, so at most one row matches a lead byte; a stray continuation
// byte such as 0x80 matches none.
constexpr SLeadForm kLeadForms[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

bool IsSurrogate(char32_t code)
{
    return code >= 0xD800 && code <= 0xDFFF;
}
}  // namespace

char32_t PopUtf8(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
    {
        text.remove_prefix(1);
        return lead;
    }
    const SLeadForm* form = nullptr;
    for (const SLeadForm& candidate : kLeadForms)
        if ((lead & candidate.Mask) == candidate.Pattern)
            form = &candidate;
    if (form == nullptr || text.size() < form->Length)
    {
        text.remove_prefix(1);
        return kReplacementCharacter;
    }
    // The inverted mask keeps the lead's payload bits: 0xE2 gives 2, then 0x82 and 0xAC add six
    // bits each, making 0x20AC.
    char32_t code = lead & static_cast<unsigned char>(~form->Mask);
    for (size_t i = 1; i < form->Length; ++i)
    {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte))
        {
            // Only the lead is dropped, so the byte that broke the sequence is decoded afresh by
            // the next call.
            text.remove_prefix(1);
            return kReplacementCharacter;
        }
        code = (code << 6) | (byte & 0x3F);
    }
    // The minimum rejects overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 a two-byte
    // sequence must reach.
    if (code < form->Smallest || code > kMaxCodePoint || IsSurrogate(code))
    {
        text.remove_prefix(1);
        return kReplacementCharacter;
    }
    text.remove_prefix(form->Length);
    return code;
}

void AppendUtf8(std::string& out, char32_t code)
{
    if (code > kMaxCodePoint || IsSurrogate(code))
        code = kReplacementCharacter;
    if (code < 0x80)
        out += static_cast<char>(code);
    else if (code < 0x800)
    {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}
}  // namespace Platform
