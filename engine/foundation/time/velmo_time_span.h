#pragma once

#include <cstdint>
#include <string>

#include "engine/foundation/time/velmo_time_span_providers.h"

namespace VelmoEngine
{
// A number of seconds shown as a duration text by days, hours, minutes and seconds, in the form
// its provider gives: "1h 2m 5s", "1h", "01:02:05".
struct SVelmoTimeSpan
{
    // A negative count is taken as 0; no provider means DefaultFormat.
    explicit SVelmoTimeSpan(int64_t seconds, const IVelmoTimeSpanProvider* formatProvider = nullptr);

    // The text lives in one shared buffer, so it is valid until the next GetTime call; labels
    // copy it. Built without allocating once the buffer has grown.
    const std::string& GetTime() const;

    int64_t Seconds;
    const IVelmoTimeSpanProvider* formatProvider;

    // Shared providers; their labels may be changed (to localised ones) for every user at once.
    static CVelmoTimeSpawnProviderDefault& DefaultFormat();          // 3 parts
    static CVelmoTimeSpawnProviderDefault& DefaultFormatTwoParts();  // 2 parts
    static CVelmoTimeSpanProviderNoTrailingZeros& FormatWithNoTrailingZeros();
    static CVelmoTimeSpanProviderHMS& HMSFormat();
};
}  // namespace VelmoEngine
