/*
 * Splits a count of seconds into days, hours, minutes and seconds and joins them, largest first,
 * into one text. GetTime does the splitting and the skipping, while the span's provider words the
 * parts and sets the separator and the part limit. The text is built in static strings shared by
 * all spans, and the ready-made providers are shared in the same way.
 */
#include "engine/foundation/time/velmo_time_span.h"

#include <array>

namespace VelmoEngine
{
namespace
{
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

std::string& Builder()
{
    static std::string builder;
    return builder;
}

std::string& PartText()
{
    static std::string part;
    return part;
}
}  // namespace

// The provider is held as a plain pointer, so one passed in must outlive the span.
SVelmoTimeSpan::SVelmoTimeSpan(int64_t seconds, const IVelmoTimeSpanProvider* formatProvider)
    : Seconds(seconds < 0 ? 0 : seconds),
      formatProvider(formatProvider != nullptr ? formatProvider : &DefaultFormat())
{
}

const std::string& SVelmoTimeSpan::GetTime() const
{
    struct SPart
    {
        int64_t Value;
        EVelmoTimeSpanNumberType Type;
    };
    // Example: 93784 seconds give 1, 2, 3 and 4, as 93784 = 86400 + 2 * 3600 + 3 * 60 + 4.
    const std::array<SPart, 4> parts = {{
        {Seconds / kSecondsPerDay, EVelmoTimeSpanNumberType::Days},
        {Seconds % kSecondsPerDay / kSecondsPerHour, EVelmoTimeSpanNumberType::Hours},
        {Seconds % kSecondsPerHour / kSecondsPerMinute, EVelmoTimeSpanNumberType::Minutes},
        {Seconds % kSecondsPerMinute, EVelmoTimeSpanNumberType::Seconds},
    }};

    std::string& builder = Builder();
    std::string& part = PartText();
    builder.clear();
    int appendedParts = 0;
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const SPart& current = parts[i];
        // Parts past the limit are cut, not rounded: with a limit of 3, 93784 seconds read "1d 2h
        // 3m".
        if (appendedParts >= formatProvider->MaxDisplayParts())
            break;
        // Leading zero parts are dropped; the seconds part always has its say.
        if (current.Type != EVelmoTimeSpanNumberType::Seconds && current.Value == 0 && appendedParts == 0)
            continue;
        // True when this part and all smaller ones are zero: for 3600 seconds it holds from the
        // minutes on.
        bool isLastPart = true;
        for (size_t j = i; j < parts.size(); ++j)
            isLastPart = isLastPart && parts[j].Value == 0;

        part.clear();
        formatProvider->ConvertNumberToString(current.Value, current.Type, isLastPart, part);
        // A part the provider left blank gets no separator and does not count towards the limit.
        if (part.empty())
            continue;
        if (appendedParts > 0)
            builder += formatProvider->Separator();
        builder += part;
        ++appendedParts;
    }
    return builder;
}

CVelmoTimeSpawnProviderDefault& SVelmoTimeSpan::DefaultFormat()
{
    static CVelmoTimeSpawnProviderDefault provider(3);
    return provider;
}

CVelmoTimeSpawnProviderDefault& SVelmoTimeSpan::DefaultFormatTwoParts()
{
    static CVelmoTimeSpawnProviderDefault provider(2);
    return provider;
}

CVelmoTimeSpanProviderNoTrailingZeros& SVelmoTimeSpan::FormatWithNoTrailingZeros()
{
    static CVelmoTimeSpanProviderNoTrailingZeros provider;
    return provider;
}

CVelmoTimeSpanProviderHMS& SVelmoTimeSpan::HMSFormat()
{
    static CVelmoTimeSpanProviderHMS provider;
    return provider;
}
}  // namespace VelmoEngine
