/*
 * Checks how player input is filtered down to the characters the current font can draw and the
 * forbidden set lets through. The tests use a validation component whose font is a plain pointer
 * they can swap, fed by a font that is no more than a character table. Init reads that font and
 * starts listening for language changes. A change made through the translation singleton then
 * makes the component read the font again, so the pointer must be swapped before SetLanguage is
 * called.
 */
#include "engine/foundation/localisation/text_validation.h"

#include <gtest/gtest.h>

#include "tests/engine/foundation/localisation/translation_fixture.h"

namespace
{
using VelmoEngine::CTranslation;

class CFont final : public VelmoEngine::IFontAsset
{
public:
    explicit CFont(std::u32string characters) : m_characters(std::move(characters)) {}
    // The span views m_characters, so it holds only as long as this font object lives.
    std::span<const char32_t> CharacterTable() const override { return m_characters; }

private:
    std::u32string m_characters;
};

// Validation whose font the test swaps, as a language change would.
class CTestTextValidation final : public VelmoEngine::CTextValidation
{
public:
    const VelmoEngine::IFontAsset* Font = nullptr;

protected:
    const VelmoEngine::IFontAsset* GetCurrentFontAsset() const override { return Font; }
};

class TextValidationTest : public PexoraTest::TranslationFixture
{
protected:
    CTestTextValidation& MakeValidation(const VelmoEngine::IFontAsset* font)
    {
        auto* validation = m_world.CreateObject("Input").AddComponent<CTestTextValidation>();
        // The font goes in before Init, which needs it in place to know the drawable characters.
        validation->Font = font;
        validation->Init();
        return *validation;
    }

    // Holds markup, punctuation, newline and tab as well, so when those vanish from the input it
    // is the forbidden set that removed them and not a missing glyph.
    const CFont m_latin{U"abcšč <>\"';()&\n\t"};
};

TEST_F(TextValidationTest, KeepsOnlyDrawableAllowedCharacters)
{
    const CTestTextValidation& validation = MakeValidation(&m_latin);
    // The byte cases split the literal before "b" because b is a hex digit and would otherwise be
    // read as part of the escape.
    const struct
    {
        std::string Input;
        std::string Expected;
    } cases[] = {
        {"a<b>", "ab"},
        {"a\"b'c;(a)&b\n\tc", "abcabc"},
        {"šč ab", "šč ab"},
        {"a\xF0\x9F\x90\x9C"
         "b",
         "ab"},  // an emoji the font lacks
        {"a\xED\xA0\xBD"
         "b",
         "ab"},          // a lone surrogate half
        {"a\xC5", "a"},  // a cut sequence
        {"xyz", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(validation.ParsePlayerInput(c.Input), c.Expected) << testing::PrintToString(c.Input);
    EXPECT_FALSE(validation.IsCharacterValid(VelmoEngine::CTextValidation::Terminator));
}

TEST_F(TextValidationTest, WithoutAFontNothingIsValid)
{
    const CTestTextValidation& validation = MakeValidation(nullptr);
    EXPECT_EQ(validation.ParsePlayerInput("abc"), "");
}

TEST_F(TextValidationTest, ForbiddenSetCanBeReplaced)
{
    CTestTextValidation& validation = MakeValidation(&m_latin);
    // Replaces the default set rather than adding to it: the brackets pass again and a is now
    // refused, so "a<b>" gives "<b>".
    validation.SetInvalidUnicodeSet({U'a'});
    EXPECT_EQ(validation.ParsePlayerInput("a<b>"), "<b>");
}

TEST_F(TextValidationTest, LanguageChangeReadsTheNewFontAndKeepsTheOldOneWithoutAFont)
{
    CTestTextValidation& validation = MakeValidation(&m_latin);
    const CFont other{U"xyz"};
    validation.Font = &other;
    CTranslation::Instance()->SetLanguage("cs");
    EXPECT_EQ(validation.ParsePlayerInput("abxyz"), "xyz");

    // With no font to read, the table of the previous one stays in force, so x, y and z are still
    // accepted.
    validation.Font = nullptr;
    CTranslation::Instance()->SetLanguage("en");
    EXPECT_EQ(validation.ParsePlayerInput("abxyz"), "xyz");
}

TEST_F(TextValidationTest, TeardownStopsListening)
{
    CTestTextValidation& validation = MakeValidation(&m_latin);
    CTranslation& translation = *CTranslation::Instance();
    EXPECT_EQ(translation.OnLanguageChanged.ListenerCount(), 1u);
    m_world.Destroy(&validation.Object());
    // The count is read after Destroy and a Step, by which time the component must have removed
    // its listener.
    m_world.Step(0.0);
    EXPECT_EQ(translation.OnLanguageChanged.ListenerCount(), 0u);
}
}  // namespace
