/*
 * Reads UTC and the zone offset from the system, and lets one process-wide pointer decide which
 * clock Get hands out.
 */
#include "platform/time/wall_clock.h"

#include <chrono>
#include <ctime>

namespace Platform
{
int64_t CSystemWallClock::UtcNowMilliseconds() const
{
    using namespace std::chrono;
    // floor rounds down before the epoch too, where duration_cast would round towards zero.
    return floor<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t CSystemWallClock::LocalOffsetSeconds(int64_t utcSeconds) const
{
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

namespace
{
IWallClock* g_installed = nullptr;
}

IWallClock& CWallClock::Get()
{
    static CSystemWallClock system;
    return g_installed != nullptr ? *g_installed : system;
}

void CWallClock::Install(IWallClock* clock)
{
    g_installed = clock;
}
}  // namespace Platform
