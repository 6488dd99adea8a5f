/*
 * Turns an ordinary move or scale tween into a punch by giving it PunchCurve as its ease. The
 * curve is back at 0 at the end, so the relative tween lands where it started.
 */
#include "platform/tween/punch.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/tween/tween_manager.h"

namespace Platform
{
namespace
{
// Whole swings that fit: vibrato 10 over 0.25 s gives floor(2.5) = 2, and 10 over 0.05 s is raised
// from 0 to 1.
int SwingCount(float durationSeconds, int vibrato)
{
    return std::max(static_cast<int>(std::floor(static_cast<float>(vibrato) * durationSeconds)), 1);
}

CTweenHandle Punch(CTweenHandle tween, float durationSeconds, int vibrato, float elasticity)
{
    const int swings = SwingCount(durationSeconds, vibrato);
    return tween.SetRelative().SetEase([swings, elasticity](float t)
                                       { return PunchCurve(t, swings, elasticity); });
}
}  // namespace

float PunchCurve(float t, int swings, float elasticity)
{
    if (t <= 0.0f || t >= 1.0f)
        return 0.0f;
    swings = std::max(swings, 1);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    const float scaled = t * static_cast<float>(swings);
    // Rounding can bring scaled up to swings when t is just below 1, so the index is held at the
    // last swing.
    const int swing = std::min(static_cast<int>(scaled), swings - 1);
    const float amplitude = 1.0f - static_cast<float>(swing) / static_cast<float>(swings);
    const float direction = swing % 2 == 0 ? 1.0f : -elasticity;
    // With 4 swings and elasticity 1, t = 0.375 gives scaled 1.5, swing 1, amplitude 0.75 and a
    // sine of 1, so -0.75.
    return direction * amplitude * std::sin(glm::pi<float>() * (scaled - static_cast<float>(swing)));
}

CTweenHandle PunchScale(CTweenManager& manager, CTransform& transform, const glm::vec3& punch,
                        float durationSeconds, int vibrato, float elasticity)
{
    return Punch(manager.LocalScale(transform, punch, durationSeconds), durationSeconds, vibrato, elasticity);
}

CTweenHandle PunchPosition(CTweenManager& manager, CTransform& transform, const glm::vec3& punch,
                           float durationSeconds, int vibrato, float elasticity)
{
    return Punch(manager.LocalMove(transform, punch, durationSeconds), durationSeconds, vibrato, elasticity);
}
}  // namespace Platform
