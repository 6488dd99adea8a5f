#pragma once

#include <cstdint>

namespace Platform
{
// Frame time on the scaled game clock and the unscaled real-time clock.
class CFrameClock
{
public:
    // Longest frame the game clock accepts, so a stall does not make the world jump. [Units: s]
    static constexpr double kMaxDeltaSeconds = 1.0 / 3.0;

    double DeltaTime() const { return m_deltaTime; }
    double UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
    double Time() const { return m_time; }
    double UnscaledTime() const { return m_unscaledTime; }
    double TimeScale() const { return m_timeScale; }
    void SetTimeScale(double scale) { m_timeScale = scale < 0.0 ? 0.0 : scale; }
    uint64_t FrameCount() const { return m_frameCount; }

    // Starts a new frame that lasted unscaledSeconds of real time.
    void Advance(double unscaledSeconds)
    {
        if (unscaledSeconds < 0.0)
            unscaledSeconds = 0.0;
        m_unscaledDeltaTime = unscaledSeconds;
        m_unscaledTime += unscaledSeconds;
        const double clamped = unscaledSeconds > kMaxDeltaSeconds ? kMaxDeltaSeconds : unscaledSeconds;
        m_deltaTime = clamped * m_timeScale;
        m_time += m_deltaTime;
        ++m_frameCount;
    }

private:
    double m_deltaTime = 0.0;
    double m_unscaledDeltaTime = 0.0;
    double m_time = 0.0;
    double m_unscaledTime = 0.0;
    double m_timeScale = 1.0;
    uint64_t m_frameCount = 0;
};
}  // namespace Platform
