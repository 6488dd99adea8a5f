/*
 * Covers the parsing of localisation tables, the lookup of keys in them and the loading of table
 * files. The parser tests feed text straight to Parse and compare the stored values, flags and log
 * messages. References between entries are followed at lookup, up to a depth limit that also ends
 * loops. The load tests point the resource root at a temporary folder and check which files are
 * read and what a failed load leaves behind.
 */
#include "engine/foundation/localisation/translation_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files/resource_files.h"
#include "tests/common/log_capture.h"
#include "tests/common/temp_folder.h"

namespace
{
using VelmoEngine::CTranslationData;
using VelmoEngine::TranslationFlags;

// Keeps "no text" apart from "empty text": a null result stays null, while an entry with an empty
// fourth field gives "". The pointer leads into the string GetText returned, so it must not
// outlive the table.
const char* Text(const CTranslationData& table, std::string_view key)
{
    const std::string* text = table.GetText(key);
    return text != nullptr ? text->c_str() : nullptr;
}

CTranslationData Parsed(std::string_view text)
{
    CTranslationData table;
    // The true turns on escapes and the <key> and <new> tags; with false they stay plain text.
    table.Parse(text, true);
    return table;
}

TEST(TranslationDataTest, ReadsKeyAndFourthFieldOfEachLine)
{
    // A text is the fourth quoted field, and further fields are ignored, so Menu.Play gives
    // "Play". Short has three fields and makes no entry. In Multi the two characters backslash and
    // n become a newline, but a doubled backslash is not folded into one: two backslashes and n
    // end as one backslash and a newline.
    const CTranslationData table = Parsed(
        "\"Menu.Title\":\"\":\"\":\"Ants\"\n"
        "\"Menu.Play\":\"x\":\"y\":\"Play\":\"ignored\":\"too\"\r\n"
        "\"Short\":\"a\":\"only three\"\n"
        "no separators at all\n"
        "\n"
        "\"Multi\":\"\":\"\":\"one\\ntwo\\\\n\"\n"
        "\"Empty\":\"\":\"\":\"\"");
    const struct
    {
        const char* Key;
        const char* Expected;
    } cases[] = {
        {"Menu.Title", "Ants"}, {"Menu.Play", "Play"}, {"Short", nullptr},   {"Multi", "one\ntwo\\\n"},
        {"Empty", ""},          {"", nullptr},         {"Missing", nullptr},
    };
    for (const auto& c : cases)
    {
        const char* got = Text(table, c.Key);
        if (c.Expected == nullptr)
            EXPECT_EQ(got, nullptr) << c.Key;
        else
            EXPECT_STREQ(got, c.Expected) << c.Key;
    }
    // Values come back in file order, with the empty text included and the lines that made no
    // entry left out.
    EXPECT_EQ(table.GetAllValues(), (std::vector<std::string>{"Ants", "Play", "one\ntwo\\\n", ""}));
}

TEST(TranslationDataTest, ReferencesAndUntranslatedEntries)
{
    // AliasOfAlias leads to Alias, then Menu.Title, then "Ants". A chain that ends in a <new>
    // entry or a missing key gives no text. Tagged shows that a tag counts at the start of the
    // text and is ordinary text after it.
    const CTranslationData table = Parsed(
        "\"Menu.Title\":\"\":\"\":\"Ants\"\n"
        "\"Alias\":\"\":\"\":\"<key>Menu.Title\"\n"
        "\"AliasOfAlias\":\"\":\"\":\"<key>Alias\"\n"
        "\"Fresh\":\"\":\"\":\"<new>Word\"\n"
        "\"AliasOfFresh\":\"\":\"\":\"<key>Fresh\"\n"
        "\"Dangling\":\"\":\"\":\"<key>Nowhere\"\n"
        "\"Tagged\":\"\":\"\":\"x<key>Menu.Title\"");
    EXPECT_STREQ(Text(table, "Alias"), "Ants");
    EXPECT_STREQ(Text(table, "AliasOfAlias"), "Ants");
    EXPECT_EQ(Text(table, "Fresh"), nullptr);
    EXPECT_EQ(Text(table, "AliasOfFresh"), nullptr);
    EXPECT_EQ(Text(table, "Dangling"), nullptr);
    EXPECT_STREQ(Text(table, "Tagged"), "x<key>Menu.Title");

    EXPECT_TRUE(table.HasFlag("Alias", TranslationFlags::IsKey));
    EXPECT_TRUE(table.HasFlag("Fresh", TranslationFlags::IsNew));
    // Combined flags must all be set, and Fresh carries just IsNew.
    EXPECT_FALSE(table.HasFlag("Fresh", TranslationFlags::IsNew | TranslationFlags::IsKey));
    // None is no match even for an entry without flags.
    EXPECT_FALSE(table.HasFlag("Menu.Title", TranslationFlags::None));
    EXPECT_FALSE(table.HasFlag("Missing", TranslationFlags::IsNew));
    // An untranslated entry exists as a key although GetText gives null for it.
    EXPECT_TRUE(table.KeyExists("Fresh"));
    // Index 3 is Fresh, the fourth line; its word is stored with the tag removed.
    EXPECT_EQ(table.GetAllValues()[3], "Word");
}

TEST(TranslationDataTest, TagsAreTextWithoutEscaping)
{
    CTranslationData table;
    // Other exists here, so a reference wrongly followed would show as "x".
    table.Parse("\"Alias\":\"\":\"\":\"<key>Other\"\n\"Other\":\"\":\"\":\"x\"", false);
    EXPECT_STREQ(Text(table, "Alias"), "<key>Other");
    EXPECT_FALSE(table.HasFlag("Alias", TranslationFlags::IsKey));
}

TEST(TranslationDataTest, ReferenceLoopEndsAtTheDepthLimit)
{
    PexoraTest::CLogCapture log;
    const CTranslationData table = Parsed(
        "\"Self\":\"\":\"\":\"<key>Self\"\n"
        "\"A\":\"\":\"\":\"<key>B\"\n"
        "\"B\":\"\":\"\":\"<key>A\"\n"
        "\"IntoLoop\":\"\":\"\":\"<key>A\"\n"
        "\"Fine\":\"\":\"\":\"ok\"");
    for (const char* key : {"Self", "A", "B", "IntoLoop"})
        EXPECT_EQ(Text(table, key), nullptr) << key;
    EXPECT_STREQ(Text(table, "Fine"), "ok");
    // One message for each of the four keys. IntoLoop counts too: it is not part of a loop itself
    // but leads into the one between A and B.
    EXPECT_EQ(log.Count("never ends in a text"), 4u);
    EXPECT_TRUE(log.Contains("Localization table Localizations/en: the key Self never ends in a text"));
}

TEST(TranslationDataTest, ChainWithinTheLimitResolves)
{
    std::string text = "\"K0\":\"\":\"\":\"end\"\n";
    // K1 refers to K0, K2 to K1 and so on, so the last key needs exactly kMaxReferenceDepth
    // references to reach "end". This pins the limit as inclusive.
    for (int i = 1; i <= CTranslationData::kMaxReferenceDepth; ++i)
        text += "\"K" + std::to_string(i) + "\":\"\":\"\":\"<key>K" + std::to_string(i - 1) + "\"\n";
    PexoraTest::CLogCapture log;
    const CTranslationData table = Parsed(text);
    EXPECT_STREQ(Text(table, "K" + std::to_string(CTranslationData::kMaxReferenceDepth)), "end");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(TranslationDataTest, RepeatedKeyKeepsTheFirstText)
{
    PexoraTest::CLogCapture log;
    const CTranslationData table = Parsed("\"K\":\"\":\"\":\"first\"\n\"K\":\"\":\"\":\"second\"");
    EXPECT_STREQ(Text(table, "K"), "first");
    // The repeated line adds no second value; it only leaves a message in the log.
    EXPECT_EQ(table.GetAllValues().size(), 1u);
    EXPECT_TRUE(log.Contains("Localization table Localizations/en repeats the key K"));
}

class TranslationDataLoadTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The resource root is shared static state, which is why TearDown sets it back to empty
        // for the tests that follow.
        Platform::CResourceFiles::SetRoot(m_resources.Path());
        std::filesystem::create_directories(m_resources.Path() / "Localizations");
        std::ofstream(m_resources.Path() / "Localizations/cs.txt") << "\"Menu.Title\":\"\":\"\":\"Mravenci\"";
        // Lies beside the Localizations folder and holds a valid table, so a code that climbed out
        // of the folder would be noticed by its key.
        std::ofstream(m_resources.Path() / "secret") << "\"Menu.Title\":\"\":\"\":\"Outside\"";
    }
    void TearDown() override { Platform::CResourceFiles::SetRoot({}); }

    PexoraTest::CTempFolder m_resources;
};

TEST_F(TranslationDataLoadTest, MissingTableLeavesTheOldOne)
{
    PexoraTest::CLogCapture log;
    CTranslationData table;
    EXPECT_EQ(table.CurrentLang, "en");
    ASSERT_TRUE(table.Load("cs", true));
    EXPECT_EQ(table.CurrentLang, "cs");
    EXPECT_STREQ(Text(table, "Menu.Title"), "Mravenci");

    EXPECT_FALSE(table.Load("de", true));
    // A failed load still moves CurrentLang to "de" while the Czech entries stay, so CurrentLang
    // alone does not tell which texts are held.
    EXPECT_EQ(table.CurrentLang, "de");
    EXPECT_STREQ(Text(table, "Menu.Title"), "Mravenci");
    EXPECT_TRUE(log.Contains("Localization table Localizations/de is missing"));
}

TEST_F(TranslationDataLoadTest, CodeThatIsNoLanguageCodeIsNotRead)
{
    PexoraTest::CLogCapture log;
    CTranslationData table;
    // Both paths with dots lead to the file named secret, one directly and one through a cs
    // folder. The empty code and the one with a space are refused by the same check.
    for (const char* code : {"../secret", "cs/../../secret", "", "c s"})
        EXPECT_FALSE(table.Load(code, true)) << code;
    EXPECT_EQ(log.Count("is no language code"), 4u);
    EXPECT_FALSE(table.KeyExists("Menu.Title"));
}
}  // namespace
