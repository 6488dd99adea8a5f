#pragma once

#include <cstdint>

#include "game/model/systems/time.h"
#include "platform/time/wall_clock.h"

namespace PexoraTest
{
// A wall clock the menus read instead of the system's, for as long as it lives; declare it before the
// menus' rig so it is in place when the player data loads.
class CMenusClock
{
public:
    // 2026-03-10 12:00:00 UTC.
    static constexpr int64_t kNoonUnix = 1'773'144'000;

    explicit CMenusClock(int64_t utcUnixSeconds = kNoonUnix) : clock(utcUnixSeconds)
    {
        Platform::CWallClock::Install(&clock);
    }
    ~CMenusClock() { Platform::CWallClock::Install(nullptr); }
    CMenusClock(const CMenusClock&) = delete;
    CMenusClock& operator=(const CMenusClock&) = delete;

    void Advance(int64_t seconds) { clock.Advance(seconds); }
    // To the given second of the current UTC day.
    void SetTimeOfDay(int64_t seconds)
    {
        const int64_t now = Platform::CWallClock::Get().UtcNowSeconds();
        clock.Set(now - now % Pexora::CTime::kSecondsPerDay + seconds);
    }

private:
    Platform::CFakeWallClock clock;
};
}  // namespace PexoraTest
