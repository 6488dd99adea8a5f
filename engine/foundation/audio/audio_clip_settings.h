#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/audio/audio_type.h"
#include "engine/foundation/core/ranged_float.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_voice_settings.h"

namespace Platform
{
class CAudioSource;
}

namespace VelmoEngine
{
// What a sound config says about playing its sound, apart from its id.
class CAudioClipSettings
{
public:
    EAudioType audioClipType = EAudioType::None;
    // File names of the clips under "Audio/" in the resources folder, without ".wav".
    std::vector<std::string> clips;
    RangedFloat volume{1.0f, 1.0f};
    RangedFloat pitch{1.0f, 1.0f};
    // Shortest game time between two plays of the sound; not a number means no limit. [Units: s]
    float exclusiveTimeWindow = std::numeric_limits<float>::quiet_NaN();

    virtual ~CAudioClipSettings() = default;

    // The loaded clips in list order; an entry is null when its file cannot be read.
    std::vector<std::shared_ptr<const Platform::CAudioClip>> Clips() const;
    // None without clips, the only clip for one, else a uniformly random one.
    std::shared_ptr<const Platform::CAudioClip> GetRandomClip() const;

    // Starts a random clip on the source; false when there is no clip to play.
    bool Play(Platform::CAudioSource& source, Platform::EAudioMixerGroup mixerGroup, bool loop,
              float overrideDuration) const;
    // Starts this clip: a positive overrideDuration [Units: s] sets the pitch so that the clip
    // lasts exactly that long, otherwise the pitch is drawn from its range.
    void Play(Platform::CAudioSource& source, Platform::EAudioMixerGroup mixerGroup, bool loop,
              float overrideDuration, std::shared_ptr<const Platform::CAudioClip> clip) const;
};
}  // namespace VelmoEngine
