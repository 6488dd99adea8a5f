/*
 * Works out the user's locale from environment variables and splits its name into language, script
 * and region. LocaleFromEnvironment first settles which variable is active, then tries the entries
 * of LANGUAGE in order before the active name itself. ParseLocale judges each candidate, and an
 * empty optional from it means "try the next one".
 */
#include "platform/device/locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace Platform
{
namespace
{
// Also true for empty text, so callers check the length as well.
bool IsAlpha(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

bool IsDigit(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string Upper(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The <= yields a last, empty part after a trailing separator: "a_" gives "a" and "". Even
    // empty text gives one part, so the result is never empty and parts[0] can be read unchecked.
    while (start <= text.size())
    {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool IsCLocale(std::string_view name)
{
    return name == "C" || name == "POSIX" || name.starts_with("C.");
}
}  // namespace

std::optional<std::string> ReadProcessEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

std::optional<SLocale> ParseLocale(std::string_view name)
{
    if (IsCLocale(name))
        return std::nullopt;
    // Codeset and modifier say nothing about the language.
    name = name.substr(0, std::min(name.find_first_of(".@"), name.size()));
    const std::vector<std::string_view> parts = Split(name, "_-");
    if (parts[0].size() < 2 || parts[0].size() > 3 || !IsAlpha(parts[0]))
        return std::nullopt;

    SLocale locale;
    locale.Language = Lower(parts[0]);
    for (size_t i = 1; i < parts.size(); ++i)
    {
        const std::string_view part = parts[i];
        // A script counts only before the region: "zh_Hant_TW" fills both, while in "sr_RS_Latn"
        // the last part ends the loop and Script stays empty.
        if (part.size() == 4 && IsAlpha(part) && locale.Script.empty() && locale.Region.empty())
        {
            locale.Script = Lower(part);
            locale.Script[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(locale.Script[0])));
        }
        else if (((part.size() == 2 && IsAlpha(part)) || (part.size() == 3 && IsDigit(part))) &&
                 locale.Region.empty())
            locale.Region = Upper(part);
        else
            break;  // variants and extensions are not needed
    }
    return locale;
}

std::optional<SLocale> LocaleFromEnvironment(const EnvironmentLookup& lookup)
{
    std::optional<std::string> active;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        active = lookup(name);
        if (active && !active->empty())
            break;
        // A variable set to empty text counts as unset; without the reset an empty LANG would stay
        // active after the loop.
        active.reset();
    }
    // Must come before LANGUAGE is read, so that a "C" locale switches the preference list off.
    if (!active || IsCLocale(*active))
        return std::nullopt;

    // With LANG "en_US.UTF-8" and LANGUAGE "C:de", the entry "C" does not parse and "de" is
    // returned.
    if (const std::optional<std::string> preferred = lookup("LANGUAGE"))
        for (std::string_view entry : Split(*preferred, ":"))
            if (std::optional<SLocale> locale = ParseLocale(entry))
                return locale;
    // Reached when LANGUAGE is unset or none of its entries parses.
    return ParseLocale(*active);
}
}  // namespace Platform
