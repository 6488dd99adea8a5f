#pragma once

#include <cstdint>
#include <memory>

namespace Platform
{
// Calendar time: UTC since the Unix epoch and the local zone's offset.
class IWallClock
{
public:
    virtual ~IWallClock() = default;
    // [Units: ms]
    virtual int64_t UtcNowMilliseconds() const = 0;
    // Whole seconds, rounded down (also before the epoch).
    int64_t UtcNowSeconds() const { return FloorDiv(UtcNowMilliseconds(), kMillisecondsPerSecond); }
    // Offset of local time from UTC at the given UTC instant. [Units: s]
    virtual int64_t LocalOffsetSeconds(int64_t utcSeconds) const = 0;
    int64_t LocalNowSeconds() const { return UtcNowSeconds() + LocalOffsetSeconds(UtcNowSeconds()); }
    // Local time with the fraction of the second kept. [Units: ms]
    int64_t LocalNowMilliseconds() const
    {
        const int64_t utc = UtcNowMilliseconds();
        return utc + LocalOffsetSeconds(FloorDiv(utc, kMillisecondsPerSecond)) * kMillisecondsPerSecond;
    }

    static constexpr int64_t kMillisecondsPerSecond = 1000;

private:
    static constexpr int64_t FloorDiv(int64_t value, int64_t divisor)
    {
        const int64_t quotient = value / divisor;
        return (value % divisor < 0) ? quotient - 1 : quotient;
    }
};

// The machine's clock and time zone.
class CSystemWallClock final : public IWallClock
{
public:
    int64_t UtcNowMilliseconds() const override;
    int64_t LocalOffsetSeconds(int64_t utcSeconds) const override;
};

// A clock that tests set and move by hand.
class CFakeWallClock final : public IWallClock
{
public:
    explicit CFakeWallClock(int64_t utcSeconds = 0, int64_t offsetSeconds = 0)
        : m_utcMilliseconds(utcSeconds * kMillisecondsPerSecond), m_offset(offsetSeconds)
    {
    }
    int64_t UtcNowMilliseconds() const override { return m_utcMilliseconds; }
    int64_t LocalOffsetSeconds(int64_t) const override { return m_offset; }
    void Set(int64_t utcSeconds) { m_utcMilliseconds = utcSeconds * kMillisecondsPerSecond; }
    void SetMilliseconds(int64_t utcMilliseconds) { m_utcMilliseconds = utcMilliseconds; }
    void Advance(int64_t seconds) { m_utcMilliseconds += seconds * kMillisecondsPerSecond; }
    void SetOffset(int64_t offsetSeconds) { m_offset = offsetSeconds; }

private:
    int64_t m_utcMilliseconds;
    int64_t m_offset;
};

// The clock every part reads; the system clock unless a test installs another.
class CWallClock
{
public:
    static IWallClock& Get();
    // Installs a clock (not owned); null restores the system clock.
    static void Install(IWallClock* clock);
};
}  // namespace Platform
