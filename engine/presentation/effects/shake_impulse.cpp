/*
 * Turns the age of an impulse into a 2D offset, moving two noise samples from the range 0 to 1
 * into -1 to 1 and scaling them by the fading strength.
 */
#include "engine/presentation/effects/shake_impulse.h"

#include "engine/foundation/core/math.h"

namespace VelmoEngine
{
std::optional<glm::vec2> SShakeImpulse::GetOffset(double pCurrentTime) const
{
    const auto elapsed = static_cast<float>(pCurrentTime - startTime);
    if (elapsed >= duration)
        return std::nullopt;
    const float progress = elapsed / duration;
    // A quarter of the way through, -0.5 clamps to 0; at three quarters the fade is 0.5, halving
    // the amplitude.
    const float fade = CMath::Clamp(2.0f * progress - 1.0f, 0.0f, 1.0f);
    const float amplitude = (1.0f - fade) * magnitude;
    const float noisePoint = randomStart + progress * shakeSpeed;
    const float noiseX = CMath::PerlinNoise(noisePoint, 0.0f);
    const float noiseY = CMath::PerlinNoise(0.0f, noisePoint);
    return glm::vec2((2.0f * noiseX - 1.0f) * amplitude, (2.0f * noiseY - 1.0f) * amplitude);
}
}  // namespace VelmoEngine
