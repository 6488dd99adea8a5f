#pragma once

#include <cstdint>

namespace Platform
{
// The mixer buses a source can feed. Music and Sfx route into Master; None goes straight to Master.
enum class EAudioMixerGroup : uint8_t
{
    None = 0,
    Master = 1,
    Music = 2,
    Sfx = 3,
};

// How a 3D sound fades with its distance from the listener.
enum class EAudioRolloff : uint8_t
{
    None = 0,         // no fading with distance
    Logarithmic = 1,  // MinDistance / distance, held from MaxDistance on
    Linear = 2,       // full at MinDistance down to silence at MaxDistance
};

struct SAudioSpatialSettings
{
    // 0 plays flat (2D), 1 fully by distance; in between blends the two. [Limit: 0..1]
    float Blend = 0.0f;
    float MinDistance = 1.0f;    // [Units: wu] [Limit: >= 0]
    float MaxDistance = 500.0f;  // [Units: wu] [Limit: >= MinDistance]
    EAudioRolloff Rolloff = EAudioRolloff::Logarithmic;
};

// Everything about a playing sound that the main thread may change while it plays.
struct SAudioVoiceSettings
{
    float Volume = 1.0f;  // [Limit: 0..1]
    // Playback speed; the clip is resampled, so it also shifts the pitch. [Limit: >= 0]
    float Pitch = 1.0f;
    bool Loop = false;
    EAudioMixerGroup Group = EAudioMixerGroup::None;
    SAudioSpatialSettings Spatial;
};

// The settings moved into their limits; values that are not numbers fall back to the defaults.
SAudioVoiceSettings Sanitized(const SAudioVoiceSettings& settings);

// Gain of the distance model alone, blended by Spatial.Blend with the flat gain of 1.
float SpatialGain(const SAudioSpatialSettings& spatial, float distance);
}  // namespace Platform
