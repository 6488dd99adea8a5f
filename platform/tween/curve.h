#pragma once

#include <vector>

namespace Platform
{
// One key of a designer curve; the tangents are slopes (value per unit of time).
struct SKeyframe
{
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;
};

// A designer curve: cubic Hermite segments between keys, flat before the first and after the last.
class CCurve
{
public:
    CCurve() = default;
    // The keys are sorted by time.
    explicit CCurve(std::vector<SKeyframe> keys);
    // A straight line through two points.
    static CCurve Line(float startTime, float startValue, float endTime, float endValue);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<SKeyframe>& Keys() const { return m_keys; }

private:
    std::vector<SKeyframe> m_keys;
};
}  // namespace Platform
