/*
 * Picks a language for the device, owns the two text tables and answers lookups from them. Init
 * works out the system language and loads only the English table; the current one appears with the
 * first SetLanguage or ChangeLanguage. Both of these load the table before raising
 * OnLanguageChanged, because listeners read their texts inside the callback. Text lookups try the
 * current table and then the English one, while fonts, modifiers and the list of values come from
 * a single table.
 */
#include "engine/foundation/localisation/translation.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "platform/device/device.h"
#include "platform/files/resource_files.h"

namespace VelmoEngine
{
namespace
{
using Platform::ESystemLanguage;

// Serves both as the locale's language code and as the code looked up in the build list.
constexpr const char* kHindi = "hi";

struct SLanguageCandidates
{
    ESystemLanguage Language;
    std::initializer_list<const char*> Codes;  // in order of preference
};

// Which shipped table suits each device language; the first code in the build list wins.
const std::array<SLanguageCandidates, 23> kCandidates = {{
    {ESystemLanguage::Czech, {"cs", "sk"}},
    {ESystemLanguage::Slovak, {"sk", "cs"}},
    {ESystemLanguage::German, {"de"}},
    {ESystemLanguage::English, {"en"}},
    {ESystemLanguage::Spanish, {"es"}},
    {ESystemLanguage::French, {"fr"}},
    {ESystemLanguage::Portuguese, {"pt-br", "pt"}},
    {ESystemLanguage::Ukrainian, {"uk"}},
    {ESystemLanguage::Russian, {"ru"}},
    {ESystemLanguage::Chinese, {"zh", "zh-hans", "zh-hant"}},
    {ESystemLanguage::ChineseSimplified, {"zh-hans", "zh-hant", "zh"}},
    {ESystemLanguage::ChineseTraditional, {"zh-hant", "zh-hans", "zh"}},
    {ESystemLanguage::Italian, {"it"}},
    {ESystemLanguage::Vietnamese, {"vi"}},
    {ESystemLanguage::Japanese, {"jp"}},
    {ESystemLanguage::Romanian, {"ro"}},
    {ESystemLanguage::Hungarian, {"hu"}},
    {ESystemLanguage::Polish, {"pl"}},
    {ESystemLanguage::Indonesian, {"id"}},
    {ESystemLanguage::Turkish, {"tr"}},
    {ESystemLanguage::Korean, {"ko"}},
    {ESystemLanguage::Swedish, {"se"}},
    {ESystemLanguage::Dutch, {"nl"}},
}};

// Points into the constant table, so the result stays valid; null means the language has no row.
const SLanguageCandidates* CandidatesOf(ESystemLanguage language)
{
    const auto found =
        std::find_if(kCandidates.begin(), kCandidates.end(),
                     [language](const SLanguageCandidates& entry) { return entry.Language == language; });
    return found == kCandidates.end() ? nullptr : &*found;
}

bool Contains(const std::vector<std::string>& codes, std::string_view code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The shared empty string lets callers get a reference even without a table. A reference into a
// real table lasts only as long as that table, which SetLanguage replaces.
const std::string& FontOf(const std::unique_ptr<CTranslationData>& table)
{
    static const std::string empty;
    return table ? table->currentFont : empty;
}

std::optional<std::string> CopyOf(const std::string* text)
{
    return text != nullptr ? std::optional(*text) : std::nullopt;
}
}  // namespace

std::optional<std::vector<std::string>> CTranslation::GetSupportedLanguages()
{
    const std::optional<std::string> text = Platform::CResourceFiles::ReadText(kBuildListPath);
    if (!text)
        return std::nullopt;
    std::vector<std::string> codes;
    std::string_view rest = *text;
    while (!rest.empty())
    {
        // Without a further line feed, end is the size of the rest, and the clamp below then
        // empties it. "en\r\ncs" gives "en" and "cs"; a blank line in the middle gives an empty
        // code.
        const size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        codes.emplace_back(line);
    }
    return codes;
}

void CTranslation::Init()
{
    // The flag makes later calls do nothing, so the English table is loaded once.
    if (inited)
        return;
    inited = true;
    m_systemLanguage = WorkOutSystemLanguage();
    defaultTranslationData = std::make_unique<CTranslationData>();
    defaultTranslationData->Load(kDefaultLanguage, true);
}

std::string CTranslation::WorkOutSystemLanguage() const
{
    // Hindi is recognised by locale and has no row among the candidates, so it must be tried
    // before that lookup.
    if (SystemLanguageIsHindi())
        return kHindi;
    // A device on the plain "C" locale (the default of many systems) names no language at all:
    // that is the default language, not an unknown one worth an error.
    if (!Platform::CDevice::Get().DefaultLocale())
        return kDefaultLanguage;
    const Platform::SSystemLanguage device = Platform::CDevice::Get().SystemLanguage();
    const SLanguageCandidates* candidates = CandidatesOf(device.Language);
    if (candidates == nullptr)
    {
        Platform::CLog::Error(Platform::Format("{0} sa nenachadza v dictionary languages", device.Name));
        return kDefaultLanguage;
    }
    const std::optional<std::vector<std::string>> supported = GetSupportedLanguages();
    if (!supported)
    {
        Platform::CLog::Error(Platform::Format("Localization build list {0} is missing; using {1}",
                                               kBuildListPath, kDefaultLanguage));
        return kDefaultLanguage;
    }
    // The order of the candidates decides, not that of the build list. A Czech device with "en"
    // and "sk" shipped finds no "cs" and gets "sk".
    for (const char* code : candidates->Codes)
        if (Contains(*supported, code))
            return code;
    return kDefaultLanguage;
}

bool CTranslation::SystemLanguageIsHindi() const
{
    const std::optional<Platform::SLocale>& locale = Platform::CDevice::Get().DefaultLocale();
    // A Hindi device without a shipped Hindi table gets false here and goes on through the
    // ordinary choice.
    if (!locale || locale->Language != kHindi)
        return false;
    const std::optional<std::vector<std::string>> supported = GetSupportedLanguages();
    return supported && Contains(*supported, kHindi);
}

void CTranslation::SetLanguage(const std::optional<std::string>& lang)
{
    // Passing none does not return early: the system language is loaded and announced again even
    // when it is already current.
    if (m_currentLanguage && lang && *m_currentLanguage == *lang)
        return;
    // The system language is filled in by Init, so Init has to run before none is passed.
    m_currentLanguage = lang ? *lang : m_systemLanguage;
    translationData = std::make_unique<CTranslationData>();
    translationData->Load(*m_currentLanguage, true);
    OnLanguageChanged.Invoke(*this);
}

void CTranslation::ChangeLanguage(const std::string& lang)
{
    // Unlike SetLanguage, this has no early return and loads into the existing table object when
    // there is one.
    m_currentLanguage = lang;
    if (!translationData)
        translationData = std::make_unique<CTranslationData>();
    translationData->Load(lang, true);
    OnLanguageChanged.Invoke(*this);
}

std::optional<std::string> CTranslation::GetText(std::string_view key) const
{
    const std::string* text = translationData ? translationData->GetText(key) : nullptr;
    // An empty text counts as untranslated and falls back to English. The English result is not
    // tested the same way, so an empty English text is returned as an empty string, not as none.
    if (text == nullptr || text->empty())
        text = defaultTranslationData ? defaultTranslationData->GetText(key) : nullptr;
    return CopyOf(text);
}

std::optional<std::string> CTranslation::GetText(std::string_view key,
                                                 const std::vector<std::string>& args) const
{
    // The test looks at the English table alone: a key found only in the current language gives
    // none here, though the overload without arguments would answer it.
    if (!KeyExists(key))
        return std::nullopt;
    const std::optional<std::string> text = GetText(key);
    return text ? std::optional(Platform::FormatIndexed(*text, args)) : std::nullopt;
}

std::optional<std::string> CTranslation::GetTextDefaultLang(std::string_view key) const
{
    return CopyOf(defaultTranslationData ? defaultTranslationData->GetText(key) : nullptr);
}

std::string CTranslation::GetTextPrefix(std::string_view key, std::string_view prefix) const
{
    // A key without a text leaves just the prefix.
    return std::string(prefix) + GetText(key).value_or("");
}

bool CTranslation::KeyExists(std::string_view key) const
{
    return !key.empty() && defaultTranslationData && defaultTranslationData->KeyExists(key);
}

std::vector<std::string> CTranslation::GetAllValues() const
{
    // Covers the current table only, so texts that exist just in English are not in the list.
    return translationData ? translationData->GetAllValues() : std::vector<std::string>{};
}

std::optional<ShowModifier> CTranslation::GetTextShowModifier(std::string_view key) const
{
    // There is no English fallback here: when GetText answered from the English table, the
    // modifier still comes from the current one, or is none.
    return translationData ? translationData->GetTextShowModififer(key) : std::nullopt;
}

const std::string& CTranslation::FontName() const
{
    return FontOf(translationData);
}

const std::string& CTranslation::DefaultFontName() const
{
    return FontOf(defaultTranslationData);
}

void CTranslation::OnTeardown()
{
    // Listeners go before the tables, so none stays registered once the texts are gone. Lookups
    // after this point find no table and return none or empty values.
    OnLanguageChanged.RemoveAllListeners();
    translationData.reset();
    defaultTranslationData.reset();
    CSingleton::OnTeardown();
}
}  // namespace VelmoEngine
