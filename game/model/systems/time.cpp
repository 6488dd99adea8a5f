/*
 * Reads the platform's wall clock and, except in GetTimeUtc, shifts its Unix time to count from
 * year 1; days and the time left until local midnight derive from that. No state is kept, so each
 * call reads the clock afresh.
 */
#include "game/model/systems/time.h"

#include "platform/time/wall_clock.h"

namespace Pexora
{
namespace
{
using namespace std::chrono;

// Seconds from 0001-01-01 to the Unix epoch.
constexpr int64_t kUnixEpochSeconds =
    duration_cast<seconds>(sys_days{1970y / January / 1} - sys_days{year{1} / January / 1}).count();

// Expects a positive divisor. Plain % keeps the sign of the value, so FloorMod(-1, 5) turns a rest
// of -1 into 4.
int64_t FloorMod(int64_t value, int64_t divisor)
{
    const int64_t rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}
}  // namespace

sys_seconds CTime::GetTimeUtc()
{
    return sys_seconds{seconds{Platform::CWallClock::Get().UtcNowSeconds()}};
}

int64_t CTime::GetTime()
{
    return Platform::CWallClock::Get().UtcNowSeconds() + kUnixEpochSeconds;
}

int64_t CTime::GetDay()
{
    return GetTime() / kSecondsPerDay;
}

int64_t CTime::GetTimeLocal()
{
    return Platform::CWallClock::Get().LocalNowSeconds() + kUnixEpochSeconds;
}

int64_t CTime::GetTimeUntilMidnight()
{
    // From the clock's milliseconds, so the part second already gone is not counted as left.
    constexpr int64_t kMillisecondsPerDay = kSecondsPerDay * Platform::IWallClock::kMillisecondsPerSecond;
    const int64_t localMilliseconds = Platform::CWallClock::Get().LocalNowMilliseconds() +
                                      kUnixEpochSeconds * Platform::IWallClock::kMillisecondsPerSecond;
    // Half a second before midnight leaves 500 ms, which the division cuts to 0.
    return (kMillisecondsPerDay - FloorMod(localMilliseconds, kMillisecondsPerDay)) /
           Platform::IWallClock::kMillisecondsPerSecond;
}
}  // namespace Pexora
