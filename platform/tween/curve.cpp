/*
 * Interpolates keyed curves; the constructor's sort by time is what lets Evaluate find a segment
 * by binary search.
 */
#include "platform/tween/curve.h"

#include <algorithm>

namespace Platform
{
CCurve::CCurve(std::vector<SKeyframe> keys) : m_keys(std::move(keys))
{
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const SKeyframe& a, const SKeyframe& b) { return a.Time < b.Time; });
}

CCurve CCurve::Line(float startTime, float startValue, float endTime, float endValue)
{
    const float span = endTime - startTime;
    const float slope = span != 0.0f ? (endValue - startValue) / span : 0.0f;
    return CCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

float CCurve::Evaluate(float time) const
{
    if (m_keys.empty())
        return 0.0f;
    if (time <= m_keys.front().Time)
        return m_keys.front().Value;
    if (time >= m_keys.back().Time)
        return m_keys.back().Value;
    // The first key later than time. The early returns keep it off both ends of the list, and
    // where keys share a time the last of them becomes a, so span is never 0.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const SKeyframe& key) { return t < key.Time; });
    const SKeyframe& a = *(next - 1);
    const SKeyframe& b = *next;
    const float span = b.Time - a.Time;
    const float s = (time - a.Time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, hence the factor span. At s = 0.5 the four weights are
    // 0.5, 0.125, 0.5 and -0.125.
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.Value + (s3 - 2.0f * s2 + s) * span * a.OutTangent +
           (-2.0f * s3 + 3.0f * s2) * b.Value + (s3 - s2) * span * b.InTangent;
}
}  // namespace Platform
