/*
 * Words the parts of a duration in three styles, called by SVelmoTimeSpan::GetTime from the
 * largest part to the smallest. Text is appended to out, and a style drops a part by appending
 * nothing.
 */
#include "engine/foundation/time/velmo_time_span_providers.h"

namespace VelmoEngine
{
CVelmoTimeSpawnProviderDefault::CVelmoTimeSpawnProviderDefault(int maxDisplayParts)
    : CVelmoTimeSpanProviderBase(" "), m_maxDisplayParts(maxDisplayParts)
{
    SetUnitLetters();
}

// Zero parts are written too, so 3600 seconds read "1h 0m 0s" with a limit of 3.
void CVelmoTimeSpawnProviderDefault::ConvertNumberToString(int64_t value, EVelmoTimeSpanNumberType type,
                                                           bool /*isLastPart*/, std::string& out) const
{
    AppendNumber(value, out);
    out += GetLabel(type);
}

CVelmoTimeSpanProviderNoTrailingZeros::CVelmoTimeSpanProviderNoTrailingZeros()
    : CVelmoTimeSpanProviderBase(" ")
{
    SetUnitLetters();
}

void CVelmoTimeSpanProviderNoTrailingZeros::ConvertNumberToString(int64_t value,
                                                                  EVelmoTimeSpanNumberType type,
                                                                  bool isLastPart, std::string& out) const
{
    // For 3600 seconds this drops the minutes and the seconds, leaving "1h".
    if (isLastPart)
        return;
    AppendNumber(value, out);
    out += GetLabel(type);
}

void CVelmoTimeSpanProviderHMS::ConvertNumberToString(int64_t value, EVelmoTimeSpanNumberType type,
                                                      bool /*isLastPart*/, std::string& out) const
{
    if (type == EVelmoTimeSpanNumberType::Days)
        return;
    // Pads to two digits, 5 to "05"; the span passes no negative values.
    if (value <= 9)
        out += '0';
    AppendNumber(value, out);
}
}  // namespace VelmoEngine
