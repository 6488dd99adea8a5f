#pragma once

#include <chrono>
#include <cstdint>

namespace Pexora
{
// The clock values in which the player data stores times and days: whole seconds and whole days since
// 0001-01-01 00:00:00, in UTC unless local. Read through the platform wall clock, so tests can set it.
class CTime
{
public:
    static constexpr int64_t kSecondsPerDay = 86400;

    static std::chrono::sys_seconds GetTimeUtc();
    static int64_t GetTime();
    static int64_t GetDay();
    static int64_t GetTimeLocal();
    // Whole seconds to the next local midnight, the part second cut off: 0 to 86400 (86400 at midnight
    // itself); callers take it modulo 86400.
    static int64_t GetTimeUntilMidnight();
};
}  // namespace Pexora
