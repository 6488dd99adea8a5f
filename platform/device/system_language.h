#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/device/locale.h"

namespace Platform
{
// The device languages the game tells apart. Anything else is Unknown.
enum class ESystemLanguage : uint8_t
{
    None = 0,
    Unknown = 1,
    Czech = 2,
    Slovak = 3,
    German = 4,
    English = 5,
    Spanish = 6,
    French = 7,
    Portuguese = 8,
    Ukrainian = 9,
    Russian = 10,
    Chinese = 11,
    ChineseSimplified = 12,
    ChineseTraditional = 13,
    Italian = 14,
    Vietnamese = 15,
    Japanese = 16,
    Romanian = 17,
    Hungarian = 18,
    Polish = 19,
    Indonesian = 20,
    Turkish = 21,
    Korean = 22,
    Swedish = 23,
    Dutch = 24,
};

// A device language and the name it is reported by: "Czech", or the locale's own code ("fi") when the
// language is Unknown, or "Unknown" when the device reports no locale at all.
struct SSystemLanguage
{
    ESystemLanguage Language = ESystemLanguage::None;
    std::string Name;

    bool operator==(const SSystemLanguage&) const = default;
};

SSystemLanguage SystemLanguageOf(const std::optional<SLocale>& locale);
}  // namespace Platform
