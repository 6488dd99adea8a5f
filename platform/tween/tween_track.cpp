/*
 * Computes the rotation values of tweens: quaternion turns by angle and axis, and Euler tracks by
 * plain interpolation in degrees.
 */
#include "platform/tween/tween_track.h"

namespace Platform
{
glm::quat TurnBetween(const glm::quat& from, const glm::quat& to, float progress)
{
    glm::quat delta = to * glm::inverse(from);
    // Negating keeps the rotation but brings its angle to 180 degrees at most.
    if (delta.w < 0.0f)
        delta = -delta;
    const float angle = glm::angle(delta);
    if (angle <= 0.0f)
        return from;
    return glm::angleAxis(angle * progress, glm::axis(delta)) * from;
}

void SEulerTrack::Capture(bool relative)
{
    From = glm::degrees(glm::eulerAngles(Getter()));
    To = relative ? From + End : End;
}

void SEulerTrack::Apply(float progress) const
{
    Setter(glm::quat(glm::radians(From + (To - From) * progress)));
}
}  // namespace Platform
