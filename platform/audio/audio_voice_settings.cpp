/*
 * Brings voice settings into the ranges the mixer relies on and computes the gain for a distance.
 * SpatialGain expects settings that have been through Sanitized.
 */
#include "platform/audio/audio_voice_settings.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
namespace
{
float OrDefault(float value, float fallback)
{
    return std::isnan(value) ? fallback : value;
}

// With MinDistance 2 and MaxDistance 10, a distance of 4 gives 0.5 for Logarithmic and 0.75 for
// Linear; at 20 they give 0.2 and 0.
float DistanceGain(const SAudioSpatialSettings& spatial, float distance)
{
    const float minDistance = spatial.MinDistance;
    const float maxDistance = std::max(spatial.MaxDistance, minDistance);
    if (distance <= minDistance)
        return 1.0f;
    switch (spatial.Rolloff)
    {
        case EAudioRolloff::Logarithmic:
            return minDistance / std::min(distance, maxDistance);
        case EAudioRolloff::Linear:
            // The first test also covers equal distances, where the division would be by zero.
            return distance >= maxDistance ? 0.0f : (maxDistance - distance) / (maxDistance - minDistance);
        default:
            return 1.0f;
    }
}
}  // namespace

SAudioVoiceSettings Sanitized(const SAudioVoiceSettings& settings)
{
    const SAudioVoiceSettings defaults;
    SAudioVoiceSettings out = settings;
    out.Volume = std::clamp(OrDefault(settings.Volume, defaults.Volume), 0.0f, 1.0f);
    // Infinity falls back to the default too, since an infinite pitch would give the mixer an
    // infinite step.
    out.Pitch = std::isfinite(settings.Pitch) ? std::max(settings.Pitch, 0.0f) : defaults.Pitch;
    out.Spatial.Blend = std::clamp(OrDefault(settings.Spatial.Blend, defaults.Spatial.Blend), 0.0f, 1.0f);
    out.Spatial.MinDistance =
        std::max(OrDefault(settings.Spatial.MinDistance, defaults.Spatial.MinDistance), 0.0f);
    // Uses the MinDistance already limited above, so the order of these two matters.
    out.Spatial.MaxDistance = std::max(OrDefault(settings.Spatial.MaxDistance, defaults.Spatial.MaxDistance),
                                       out.Spatial.MinDistance);
    return out;
}

float SpatialGain(const SAudioSpatialSettings& spatial, float distance)
{
    // Blend 0.5 with a distance gain of 0.2 gives 0.6.
    return 1.0f + spatial.Blend * (DistanceGain(spatial, distance) - 1.0f);
}
}  // namespace Platform
