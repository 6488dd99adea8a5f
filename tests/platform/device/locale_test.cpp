/*
 * Checks the path from locale names to a system language: parsing a name, choosing a locale from
 * environment variables, and naming its language. Each step may end with no locale, which the last
 * one reports as Unknown. All three tests are tables, so a new case is one more row.
 */
#include "platform/device/locale.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/device/system_language.h"

namespace
{
using Platform::ESystemLanguage;
using Platform::SLocale;

TEST(LocaleTest, ParsesPosixAndBcp47Names)
{
    // The encoding after the dot and the modifier after the at sign are dropped. Letter case is
    // normalized, so ZH-hans gives zh and Hans. A region may be three digits, while C, POSIX and a
    // language of one letter or of digits give no locale.
    const struct
    {
        const char* Name;
        std::optional<SLocale> Expected;
    } cases[] = {
        {"cs_CZ.UTF-8", SLocale{"cs", "", "CZ"}},
        {"de_DE.UTF-8@euro", SLocale{"de", "", "DE"}},
        {"pt-BR", SLocale{"pt", "", "BR"}},
        {"zh_Hant_TW.UTF-8", SLocale{"zh", "Hant", "TW"}},
        {"ZH-hans", SLocale{"zh", "Hans", ""}},
        {"es_419", SLocale{"es", "", "419"}},
        {"sr_RS@latin", SLocale{"sr", "", "RS"}},
        {"en", SLocale{"en", "", ""}},
        {"C", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"POSIX", std::nullopt},
        {"", std::nullopt},
        {"x", std::nullopt},
        {"12_CZ", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Platform::ParseLocale(c.Name), c.Expected) << c.Name;
}

TEST(LocaleTest, EnvironmentPrecedenceFollowsGettext)
{
    using Env = std::map<std::string, std::string>;
    // LC_ALL wins over LC_MESSAGES, which wins over LANG, and an empty value counts as unset.
    // LANGUAGE is a list tried before them, but only when they name a real locale: with LANG set
    // to C, or nothing set, it is ignored. In the list ":C:it" the empty entry and C are skipped,
    // which leaves it.
    const struct
    {
        Env Variables;
        std::optional<std::string> Language;
    } cases[] = {
        {{{"LANG", "cs_CZ.UTF-8"}}, "cs"},
        {{{"LANG", "cs_CZ.UTF-8"}, {"LC_MESSAGES", "sk_SK.UTF-8"}}, "sk"},
        {{{"LANG", "cs_CZ.UTF-8"}, {"LC_MESSAGES", "sk_SK"}, {"LC_ALL", "de_DE"}}, "de"},
        {{{"LANG", "cs_CZ.UTF-8"}, {"LC_ALL", ""}}, "cs"},
        {{{"LANG", "cs_CZ.UTF-8"}, {"LANGUAGE", "fr_FR:en"}}, "fr"},
        {{{"LANG", "cs_CZ.UTF-8"}, {"LANGUAGE", ":C:it"}}, "it"},
        {{{"LANG", "C"}, {"LANGUAGE", "fr"}}, std::nullopt},
        {{{"LANGUAGE", "fr"}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases)
    {
        // Keeps an unset variable (no value) apart from one set to an empty string, as the row
        // with an empty LC_ALL needs.
        const auto lookup = [&](const char* name) -> std::optional<std::string>
        {
            const auto found = c.Variables.find(name);
            return found == c.Variables.end() ? std::nullopt : std::optional(found->second);
        };
        const std::optional<SLocale> locale = Platform::LocaleFromEnvironment(lookup);
        EXPECT_EQ(locale ? std::optional(locale->Language) : std::nullopt, c.Language)
            << testing::PrintToString(c.Variables);
    }
}

TEST(SystemLanguageTest, NamesTheDeviceLanguage)
{
    // For Chinese a script decides before the region, so zh_Hans_HK is simplified; without a
    // script, CN and TW decide, and plain zh stays general. A language outside the enumeration is
    // Unknown but keeps its code as the name, as with fi.
    const struct
    {
        const char* Locale;
        ESystemLanguage Language;
        const char* Name;
    } cases[] = {
        {"cs_CZ.UTF-8", ESystemLanguage::Czech, "Czech"},
        {"sk_SK", ESystemLanguage::Slovak, "Slovak"},
        {"pt_BR", ESystemLanguage::Portuguese, "Portuguese"},
        {"sv_SE", ESystemLanguage::Swedish, "Swedish"},
        {"ja_JP", ESystemLanguage::Japanese, "Japanese"},
        {"in_ID", ESystemLanguage::Indonesian, "Indonesian"},
        {"zh", ESystemLanguage::Chinese, "Chinese"},
        {"zh_CN", ESystemLanguage::ChineseSimplified, "Chinese (simplified)"},
        {"zh_Hans_HK", ESystemLanguage::ChineseSimplified, "Chinese (simplified)"},
        {"zh_TW", ESystemLanguage::ChineseTraditional, "Chinese (traditional)"},
        {"zh-Hant", ESystemLanguage::ChineseTraditional, "Chinese (traditional)"},
        {"fi_FI", ESystemLanguage::Unknown, "fi"},
        {"hi_IN", ESystemLanguage::Unknown, "hi"},
        {"C", ESystemLanguage::Unknown, "Unknown"},
    };
    for (const auto& c : cases)
    {
        // The row for C parses to no locale, so this call must accept an empty optional too.
        const Platform::SSystemLanguage language =
            Platform::SystemLanguageOf(Platform::ParseLocale(c.Locale));
        EXPECT_EQ(language.Language, c.Language) << c.Locale;
        EXPECT_EQ(language.Name, c.Name) << c.Locale;
    }
}
}  // namespace
