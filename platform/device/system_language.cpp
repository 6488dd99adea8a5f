/*
 * Turns a device locale into one of the game's languages and a name to report. SystemLanguageOf
 * deals with a missing locale first, hands "zh" to ChineseOf, which decides by script and region,
 * and looks any other code up in kLanguages. A code the table lacks gives Unknown with that code
 * as the name.
 */
#include "platform/device/system_language.h"

#include <array>
#include <string_view>

namespace Platform
{
namespace
{
// The views point at string literals, which live as long as the program; a result copies the name
// into its own string.
struct SLanguageCode
{
    std::string_view Code;
    ESystemLanguage Language;
    std::string_view Name;
};

// Codes are compared exactly, so "EN" would not match "en". Two codes may share a language, as
// "id" and "in" do.
constexpr std::array kLanguages = {
    SLanguageCode{"cs", ESystemLanguage::Czech, "Czech"},
    SLanguageCode{"sk", ESystemLanguage::Slovak, "Slovak"},
    SLanguageCode{"de", ESystemLanguage::German, "German"},
    SLanguageCode{"en", ESystemLanguage::English, "English"},
    SLanguageCode{"es", ESystemLanguage::Spanish, "Spanish"},
    SLanguageCode{"fr", ESystemLanguage::French, "French"},
    SLanguageCode{"pt", ESystemLanguage::Portuguese, "Portuguese"},
    SLanguageCode{"uk", ESystemLanguage::Ukrainian, "Ukrainian"},
    SLanguageCode{"ru", ESystemLanguage::Russian, "Russian"},
    SLanguageCode{"zh", ESystemLanguage::Chinese, "Chinese"},
    SLanguageCode{"it", ESystemLanguage::Italian, "Italian"},
    SLanguageCode{"vi", ESystemLanguage::Vietnamese, "Vietnamese"},
    SLanguageCode{"ja", ESystemLanguage::Japanese, "Japanese"},
    SLanguageCode{"ro", ESystemLanguage::Romanian, "Romanian"},
    SLanguageCode{"hu", ESystemLanguage::Hungarian, "Hungarian"},
    SLanguageCode{"pl", ESystemLanguage::Polish, "Polish"},
    SLanguageCode{"id", ESystemLanguage::Indonesian, "Indonesian"},
    SLanguageCode{"in", ESystemLanguage::Indonesian, "Indonesian"},  // the old code, still seen
    SLanguageCode{"tr", ESystemLanguage::Turkish, "Turkish"},
    SLanguageCode{"ko", ESystemLanguage::Korean, "Korean"},
    SLanguageCode{"sv", ESystemLanguage::Swedish, "Swedish"},
    SLanguageCode{"nl", ESystemLanguage::Dutch, "Dutch"},
};

// Chinese is told apart by script, or failing that by the regions that write it traditionally.
SSystemLanguage ChineseOf(const SLocale& locale)
{
    // The script outranks the region: "Hans" with region TW is simplified, because regions count
    // only when the script is empty.
    const bool traditional =
        locale.Script == "Hant" ||
        (locale.Script.empty() && (locale.Region == "TW" || locale.Region == "HK" || locale.Region == "MO"));
    // This is also true for an empty script with region TW, so the traditional case has to be
    // tested first.
    const bool simplified = locale.Script == "Hans" || (locale.Script.empty() && !locale.Region.empty());
    if (traditional)
        return {ESystemLanguage::ChineseTraditional, "Chinese (traditional)"};
    if (simplified)
        return {ESystemLanguage::ChineseSimplified, "Chinese (simplified)"};
    // Reached with neither script nor region, or with a script other than these two.
    return {ESystemLanguage::Chinese, "Chinese"};
}
}  // namespace

SSystemLanguage SystemLanguageOf(const std::optional<SLocale>& locale)
{
    if (!locale)
        return {ESystemLanguage::Unknown, "Unknown"};
    if (locale->Language == "zh")
        return ChineseOf(*locale);
    for (const SLanguageCode& entry : kLanguages)
        if (entry.Code == locale->Language)
            return {entry.Language, std::string(entry.Name)};
    return {ESystemLanguage::Unknown, locale->Language};
}
}  // namespace Platform
