#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace VelmoEngine
{
// One shake: a Perlin-noise wobble at full strength for the first half of its time, then fading
// to nothing at its end.
struct SShakeImpulse
{
    std::string Guid;        // the caller's handle to stop it early
    float duration = 0.0f;   // [Units: s]
    double startTime = 0.0;  // on the unscaled clock [Units: s]
    float shakeSpeed = 0.0f;
    float magnitude = 0.0f;
    float randomStart = 0.0f;  // where in the noise it starts, so impulses differ

    // None once the impulse has run its time.
    std::optional<glm::vec2> GetOffset(double pCurrentTime) const;
};
}  // namespace VelmoEngine
