#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/foundation/audio/font_asset.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
class CTranslation;

// Filters what the player types down to characters the current font can draw and that are not
// forbidden. The drawable set follows the language, since the font may change with it.
class CTextValidation : public Platform::CComponent
{
public:
    using UnicodeSet = std::unordered_set<char32_t>;

    // What an input field gets for a refused character.
    static constexpr char32_t Terminator = 0;
    // Characters that break markup, quoting or a single-line field: < > " ; ' ) ( & line feed, tab.
    static const UnicodeSet& DefaultInvalidUnicodeSet();

    // Follows the language and reads the current font.
    void Init();
    void RefreshValidUnicodeSet();

    bool IsCharacterValid(char32_t c) const;
    // The input without its invalid characters, in order. Broken UTF-8 is dropped too.
    std::string ParsePlayerInput(std::string_view input) const;
    void SetInvalidUnicodeSet(UnicodeSet set) { invalidUnicodeSet = std::move(set); }

protected:
    // The font of the current language, or null.
    virtual const IFontAsset* GetCurrentFontAsset() const = 0;
    virtual void OnLanguageChanged(CTranslation& translation);
    void OnTeardown() override;

private:
    UnicodeSet validUnicodeSet;
    UnicodeSet invalidUnicodeSet = DefaultInvalidUnicodeSet();
};
}  // namespace VelmoEngine
