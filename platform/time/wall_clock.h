#pragma once

#include <cstdint>
#include <memory>

namespace Platform
{
// Calendar time: whole UTC seconds since the Unix epoch and the local zone's offset.
class IWallClock
{
public:
    virtual ~IWallClock() = default;
    virtual int64_t UtcNowSeconds() const = 0;
    // Offset of local time from UTC at the given UTC instant. [Units: s]
    virtual int64_t LocalOffsetSeconds(int64_t utcSeconds) const = 0;
    int64_t LocalNowSeconds() const { return UtcNowSeconds() + LocalOffsetSeconds(UtcNowSeconds()); }
};

// The machine's clock and time zone.
class CSystemWallClock final : public IWallClock
{
public:
    int64_t UtcNowSeconds() const override;
    int64_t LocalOffsetSeconds(int64_t utcSeconds) const override;
};

// A clock that tests set and move by hand.
class CFakeWallClock final : public IWallClock
{
public:
    explicit CFakeWallClock(int64_t utcSeconds = 0, int64_t offsetSeconds = 0)
        : m_utc(utcSeconds), m_offset(offsetSeconds)
    {
    }
    int64_t UtcNowSeconds() const override { return m_utc; }
    int64_t LocalOffsetSeconds(int64_t) const override { return m_offset; }
    void Set(int64_t utcSeconds) { m_utc = utcSeconds; }
    void Advance(int64_t seconds) { m_utc += seconds; }
    void SetOffset(int64_t offsetSeconds) { m_offset = offsetSeconds; }

private:
    int64_t m_utc;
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
