#pragma once

#include <glm/vec3.hpp>

#include "platform/tween/tween_handle.h"

namespace Platform
{
class CTransform;
class CTweenManager;

// How far a punch is out at time t [Limit: 0..1], as a fraction of the punch: `swings` half-swings of
// equal length, each out and back to rest, the first one reaching the full punch; later ones shrink
// linearly towards the end, and every second one swings the other way, `elasticity` [Limit: 0..1] as
// far. 0 at the start and from the end on.
float PunchCurve(float t, int swings, float elasticity);

// Kicks the local scale or position by `punch` and lets it settle back to where it started.
// vibrato: swings per second (at least one swing is played). These tweens are targeted at the
// transform's object and die with it.
CTweenHandle PunchScale(CTweenManager& manager, CTransform& transform, const glm::vec3& punch,
                        float durationSeconds, int vibrato = 10, float elasticity = 1.0f);
CTweenHandle PunchPosition(CTweenManager& manager, CTransform& transform, const glm::vec3& punch,
                           float durationSeconds, int vibrato = 10, float elasticity = 1.0f);
}  // namespace Platform
