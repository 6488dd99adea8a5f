#pragma once

#include "engine/foundation/time/velmo_time_span_provider.h"

namespace VelmoEngine
{
// "1h 2m 5s": each part as its number and unit letter, at most maxDisplayParts parts.
class CVelmoTimeSpawnProviderDefault final : public CVelmoTimeSpanProviderBase
{
public:
    explicit CVelmoTimeSpawnProviderDefault(int maxDisplayParts);
    int MaxDisplayParts() const override { return m_maxDisplayParts; }
    void ConvertNumberToString(int64_t value, EVelmoTimeSpanNumberType type, bool isLastPart,
                               std::string& out) const override;

private:
    int m_maxDisplayParts;
};

// "1h" rather than "1h 0m": two parts, trailing zero parts left out.
class CVelmoTimeSpanProviderNoTrailingZeros final : public CVelmoTimeSpanProviderBase
{
public:
    CVelmoTimeSpanProviderNoTrailingZeros();
    int MaxDisplayParts() const override { return 2; }
    void ConvertNumberToString(int64_t value, EVelmoTimeSpanNumberType type, bool isLastPart,
                               std::string& out) const override;
};

// "01:02:05": hours, minutes and seconds as two digits joined by colons; days are not shown.
class CVelmoTimeSpanProviderHMS final : public CVelmoTimeSpanProviderBase
{
public:
    CVelmoTimeSpanProviderHMS() : CVelmoTimeSpanProviderBase(":") {}
    int MaxDisplayParts() const override { return 3; }
    void ConvertNumberToString(int64_t value, EVelmoTimeSpanNumberType type, bool isLastPart,
                               std::string& out) const override;
};
}  // namespace VelmoEngine
