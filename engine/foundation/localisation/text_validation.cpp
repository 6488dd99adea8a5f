/*
 * Keeps two sets, the characters of the current font and the forbidden ones, and filters input
 * against both. Init subscribes to language changes and fills the font set, which each change then
 * rebuilds; teardown unsubscribes.
 */
#include "engine/foundation/localisation/text_validation.h"

#include "engine/foundation/localisation/translation.h"
#include "platform/core/utf8.h"

namespace VelmoEngine
{
const CTextValidation::UnicodeSet& CTextValidation::DefaultInvalidUnicodeSet()
{
    static const UnicodeSet set = {U'<', U'>', U'"', U';', U'\'', U')', U'(', U'&', U'\n', U'\t'};
    return set;
}

void CTextValidation::Init()
{
    if (CTranslation* translation = CTranslation::Instance())
        translation->OnLanguageChanged.AddListener({this, &CTextValidation::OnLanguageChanged});
    RefreshValidUnicodeSet();
}

void CTextValidation::OnLanguageChanged(CTranslation& /*translation*/)
{
    RefreshValidUnicodeSet();
}

void CTextValidation::RefreshValidUnicodeSet()
{
    const IFontAsset* font = GetCurrentFontAsset();
    if (font == nullptr)
        return;  // keep what the last font could draw
    const std::span<const char32_t> characters = font->CharacterTable();
    // Replaces the whole set, so characters that only the previous font had are refused from here
    // on.
    validUnicodeSet = UnicodeSet(characters.begin(), characters.end());
}

bool CTextValidation::IsCharacterValid(char32_t c) const
{
    // A forbidden character is refused even when the font has it. Until a font has been read the
    // first set is empty and everything is refused.
    return validUnicodeSet.contains(c) && !invalidUnicodeSet.contains(c);
}

std::string CTextValidation::ParsePlayerInput(std::string_view input) const
{
    std::string output;
    output.reserve(input.size());
    while (!input.empty())
    {
        // The loop ends because each call takes the decoded bytes off the front of input. With a,
        // b and < in the font and the default forbidden set, "a<b" gives "ab".
        const char32_t c = Platform::PopUtf8(input);
        if (c != Platform::kReplacementCharacter && IsCharacterValid(c))
            Platform::AppendUtf8(output, c);
    }
    return output;
}

void CTextValidation::OnTeardown()
{
    if (!CTranslation::IsNull())
        CTranslation::Instance()->OnLanguageChanged.RemoveListener(
            {this, &CTextValidation::OnLanguageChanged});
}
}  // namespace VelmoEngine
