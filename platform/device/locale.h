#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform
{
// A user locale split into its parts, e.g. "zh_Hant_TW.UTF-8" gives "zh", "Hant", "TW".
struct SLocale
{
    std::string Language;  // ISO 639 code, lower case ("cs")
    std::string Script;    // ISO 15924 code, title case ("Hans"), often empty
    std::string Region;    // ISO 3166 code or UN M.49 number, upper case ("CZ"), often empty

    bool operator==(const SLocale&) const = default;
};

// Reads one environment variable; empty optional when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// Reads the process environment.
std::optional<std::string> ReadProcessEnvironment(const char* name);

// Parses a POSIX ("pt_BR.UTF-8@euro") or BCP 47 ("pt-BR") locale name; none for "C", "POSIX" or junk.
std::optional<SLocale> ParseLocale(std::string_view name);

// The locale messages are shown in: the first of LC_ALL, LC_MESSAGES and LANG that is set, with the
// first usable entry of LANGUAGE taking precedence unless that locale is "C" (as gettext does).
std::optional<SLocale> LocaleFromEnvironment(const EnvironmentLookup& lookup);
}  // namespace Platform
