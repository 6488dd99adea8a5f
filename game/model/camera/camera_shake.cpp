/*
 * Turns a noise level between hits into a small random rotation of the target. AddNoise raises the
 * level; each update rotates by the current level and then lowers it by the frame's time. The
 * rotation replaces the target's local rotation, so nothing else should steer that transform
 * during a shake.
 */
#include "game/model/camera/camera_shake.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/perlin_noise.h"
#include "platform/object/transform.h"
#include "platform/object/world.h"

namespace Pexora
{
namespace
{
// Euler angles applied about z, then x, then y, the order the rig's designer data uses.
glm::quat EulerDegrees(const glm::vec3& degrees)
{
    const glm::vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
}
}  // namespace

void CCameraShake::UpdateNoise()
{
    if (targetNoise <= 0.0f)
        return;
    const Platform::CFrameClock& clock = World().Clock();
    const float a = static_cast<float>(clock.Time()) * Frequency;
    // Each axis follows a different line through the noise plane, so the three do not move in
    // step.
    const float nx = Platform::PerlinNoise(a, 0.0f);
    const float ny = Platform::PerlinNoise(0.0f, a);
    const float nz = Platform::PerlinNoise(a, a);
    // Squaring makes weak noise much gentler: a level of 0.5 gives 1.75 degrees, not 3.5.
    const float amplitude = targetNoise * targetNoise * Amplitude;
    if (target != nullptr)
        target->SetLocalRotation(
            EulerDegrees(glm::vec3(2.0f * nx - 1.0f, 2.0f * ny - 1.0f, 2.0f * nz - 1.0f) * amplitude));
    targetNoise = std::max(targetNoise - static_cast<float>(clock.DeltaTime()) * kDecayPerSecond, 0.0f);
}

void CCameraShake::AddNoise(float intensity)
{
    targetNoise = std::min(targetNoise + intensity, 1.0f);
}
}  // namespace Pexora
