/*
 * Turns a language's localization text into a table of keys and texts and answers lookups in it.
 * Load checks the code, reads the asset and hands it to Parse, which empties the table, splits
 * each line into fields and stores entries through Add. The entries sit in data in reading order
 * while index maps a key to its position there, so the two must change together. Of the public
 * lookups only GetText follows references from key to key; the others read the entry as stored.
 */
#include "engine/foundation/localisation/translation_data.h"

#include <algorithm>
#include <cctype>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/files/resource_files.h"

namespace VelmoEngine
{
namespace
{
constexpr std::string_view kFieldSeparator = "\":\"";
constexpr std::string_view kKeyTag = "<key>";
constexpr std::string_view kNewTag = "<new>";
constexpr size_t kKeyField = 0;
constexpr size_t kTextField = 3;
constexpr size_t kFieldCount = 4;

// True only when all of bits are set: 2 tested against 6 leaves 2, which is not 6, so the answer
// is false.
bool HasBits(TranslationFlags value, TranslationFlags bits)
{
    return (static_cast<uint8_t>(value) & static_cast<uint8_t>(bits)) == static_cast<uint8_t>(bits);
}

// The code becomes part of a path, so only letters, digits, '-' and '_' pass ("pt-br", "zh-hans").
bool IsLanguageCode(std::string_view code)
{
    // The lambda takes unsigned char because std::isalnum is undefined for negative char values.
    return !code.empty() &&
           std::all_of(code.begin(), code.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '_'; });
}

// The separator eats the inner quotes only, so "k":"a":"b":"text" splits into "k, a, b and text"
// with one outer quote left at each end of the line.
std::string_view TrimQuotes(std::string_view field)
{
    while (!field.empty() && field.front() == '"')
        field.remove_prefix(1);
    while (!field.empty() && field.back() == '"')
        field.remove_suffix(1);
    return field;
}

// Fills fields with the pieces of the line between separators; stops once the text field is read.
size_t SplitFields(std::string_view line, std::string_view (&fields)[kFieldCount])
{
    size_t count = 0;
    while (count < kFieldCount)
    {
        const size_t end = line.find(kFieldSeparator);
        // Without a further separator end is npos, and substr then takes the whole rest as the
        // last field.
        fields[count++] = line.substr(0, end);
        if (end == std::string_view::npos)
            break;
        line.remove_prefix(end + kFieldSeparator.size());
    }
    return count;
}

std::string WithLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        // The bounds check keeps a lone backslash at the end of the text as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n')
        {
            out += '\n';
            ++i;
        }
        else
            out += text[i];
    }
    return out;
}
}  // namespace

bool CTranslationData::Load(const std::string& lang, bool doEscapeTags)
{
    // Set ahead of Parse, since the messages of Add and ReportEndlessReferences name the table by
    // it; it changes even when the load then fails.
    CurrentLang = lang;
    if (!IsLanguageCode(lang))
    {
        Platform::CLog::Error(
            Platform::Format("\"{0}\" is no language code; no localization table is read", lang));
        return false;
    }
    const std::string path = kFolder + lang;
    const std::optional<std::string> text = Platform::CResourceFiles::ReadText(path);
    if (!text)
    {
        Platform::CLog::Error(Platform::Format("Localization table {0} is missing", path));
        return false;
    }
    Parse(*text, doEscapeTags);
    return true;
}

void CTranslationData::Parse(std::string_view text, bool doEscapeTags)
{
    Clear();
    while (!text.empty())
    {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Drops the line and its break. For "ab\ncd" end is 2 and 3 characters go; for the
        // remaining "cd" end + 1 is 3, and min holds it to the 2 that are left.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);

        std::string_view fields[kFieldCount];
        // Blank lines and lines with fewer than four fields are skipped without a message.
        if (SplitFields(line, fields) < kFieldCount)
            continue;
        std::string_view value = TrimQuotes(fields[kTextField]);
        TranslationValue entry;
        // The tag is cut off so that a reference's Text is the bare key Find needs. Without
        // doEscapeTags the tag stays in the text and no flag is set.
        if (doEscapeTags && value.starts_with(kKeyTag))
        {
            entry.Flag = TranslationFlags::IsKey;
            value.remove_prefix(kKeyTag.size());
        }
        else if (doEscapeTags && value.starts_with(kNewTag))
        {
            entry.Flag = TranslationFlags::IsNew;
            value.remove_prefix(kNewTag.size());
        }
        entry.Text = WithLineBreaks(value);
        Add(std::string(TrimQuotes(fields[kKeyField])), std::move(entry));
    }
    // Runs after the last line because a reference may point to a key further down.
    ReportEndlessReferences();
}

void CTranslationData::Add(std::string key, TranslationValue value)
{
    if (index.contains(key))
    {
        Platform::CLog::Error(
            Platform::Format("Localization table {0}{1} repeats the key {2}; the first text is kept", kFolder,
                             CurrentLang, key));
        return;
    }
    // data.size() is the position the entry is about to get, and the key is copied here before the
    // next line moves it.
    index.emplace(key, data.size());
    data.emplace_back(std::move(key), std::move(value));
}

void CTranslationData::ReportEndlessReferences() const
{
    for (const auto& [key, value] : data)
    {
        const TranslationValue* entry = &value;
        for (int depth = 0; entry != nullptr && HasBits(entry->Flag, TranslationFlags::IsKey); ++depth)
        {
            // Uses GetText's limit: sixteen references may be followed, and a seventeenth entry
            // that is still a reference is reported. A reference to a missing key ends the loop as
            // null and is not reported.
            if (depth == kMaxReferenceDepth)
            {
                Platform::CLog::Error(Platform::Format(
                    "Localization table {0}{1}: the key {2} never ends in a text (its references loop or run "
                    "deeper than {3})",
                    kFolder, CurrentLang, key, kMaxReferenceDepth));
                break;
            }
            entry = Find(entry->Text);
        }
    }
}

void CTranslationData::Clear()
{
    data.clear();
    index.clear();
}

const CTranslationData::TranslationValue* CTranslationData::Find(std::string_view key) const
{
    const auto found = index.find(key);
    // Points into data, so the answer, and the text GetText takes from it, lasts only until the
    // table is next filled or cleared.
    return found == index.end() ? nullptr : &data[found->second].second;
}

const std::string* CTranslationData::GetText(std::string_view key) const
{
    if (key.empty())
        return nullptr;
    const TranslationValue* entry = Find(key);
    for (int depth = 0; entry != nullptr; ++depth)
    {
        // Checked at each step, so a reference that leads to an untranslated key answers null too.
        if (HasBits(entry->Flag, TranslationFlags::IsNew))
            return nullptr;
        if (!HasBits(entry->Flag, TranslationFlags::IsKey))
            return &entry->Text;
        if (depth == kMaxReferenceDepth)
            return nullptr;  // reported when the table was read
        entry = Find(entry->Text);
    }
    return nullptr;
}

bool CTranslationData::KeyExists(std::string_view key) const
{
    return Find(key) != nullptr;
}

bool CTranslationData::HasFlag(std::string_view key, TranslationFlags flag) const
{
    const TranslationValue* entry = Find(key);
    return entry != nullptr && HasBits(entry->Flag, flag);
}

std::optional<ShowModifier> CTranslationData::GetTextShowModififer(std::string_view key) const
{
    const TranslationValue* entry = Find(key);
    // Parse sets no modifier, so a known key answers the default one and nullopt means the key is
    // missing.
    return entry != nullptr ? std::optional(entry->ShowModifier) : std::nullopt;
}

std::vector<std::string> CTranslationData::GetAllValues() const
{
    std::vector<std::string> values;
    values.reserve(data.size());
    // References give the key they point to, not its text.
    for (const auto& [key, value] : data)
        values.push_back(value.Text);
    return values;
}
}  // namespace VelmoEngine
