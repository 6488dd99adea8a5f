#pragma once

#include <set>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace Platform
{
// What the game asks of the renderer (frame pacing, quality level, global shader keywords) and the
// screen facts it decides by. The renderer reads the requests; headless they are only kept, so tests
// can check them and state the screen they need. Main thread only.
class CGraphicsSettings
{
public:
    static constexpr int kDefaultRefreshRateHz = 60;
    // The platform's own pacing until the game asks for a rate.
    static constexpr int kDefaultTargetFrameRate = -1;
    // A portrait phone screen until the window layer reports the real one. [Units: px]
    static constexpr glm::ivec2 kDefaultScreenSize{1080, 1920};

    // The settings every part reads.
    static CGraphicsSettings& Get();

    // Back to the defaults, with no keyword enabled.
    void Reset();

    // [Units: frames/s]
    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { m_targetFrameRate = framesPerSecond; }

    // Refresh rate of the screen's current resolution. [Units: Hz]
    int ScreenRefreshRate() const { return m_refreshRate; }
    void SetScreenRefreshRate(int hertz) { m_refreshRate = hertz; }

    // Index of the renderer's quality preset, 0 the lowest.
    int QualityLevel() const { return m_qualityLevel; }
    void SetQualityLevel(int level) { m_qualityLevel = level; }

    bool IsKeywordEnabled(std::string_view keyword) const;
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);

    // [Units: px]
    glm::ivec2 ScreenSize() const { return m_screenSize; }
    void SetScreenSize(glm::ivec2 size) { m_screenSize = size; }

private:
    int m_targetFrameRate = kDefaultTargetFrameRate;
    int m_refreshRate = kDefaultRefreshRateHz;
    int m_qualityLevel = 0;
    std::set<std::string, std::less<>> m_keywords;
    glm::ivec2 m_screenSize = kDefaultScreenSize;
};
}  // namespace Platform
