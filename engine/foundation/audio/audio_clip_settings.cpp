/*
 * Turns a sound's config into a playing source. GetRandomClip picks a name and loads it through
 * CAudioClipLibrary; the first Play uses it to find a clip and passes that to the second, which
 * applies all settings to the source before starting it.
 */
#include "engine/foundation/audio/audio_clip_settings.h"

#include "engine/foundation/audio/audio_clip_library.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"

namespace VelmoEngine
{
std::vector<std::shared_ptr<const Platform::CAudioClip>> CAudioClipSettings::Clips() const
{
    std::vector<std::shared_ptr<const Platform::CAudioClip>> loaded;
    loaded.reserve(clips.size());
    for (const std::string& name : clips)
        loaded.push_back(CAudioClipLibrary::Load(name));
    return loaded;
}

std::shared_ptr<const Platform::CAudioClip> CAudioClipSettings::GetRandomClip() const
{
    if (clips.empty())
        return nullptr;
    // A single name skips the draw, so the shared random sequence does not advance.
    if (clips.size() == 1)
        return CAudioClipLibrary::Load(clips.front());
    // The upper end has to be exclusive for the lookup below: three names give index 0, 1 or 2.
    const int index = Platform::CRandom::Shared().Range(0, static_cast<int>(clips.size()));
    return CAudioClipLibrary::Load(clips[static_cast<size_t>(index)]);
}

bool CAudioClipSettings::Play(Platform::CAudioSource& source, Platform::EAudioMixerGroup mixerGroup,
                              bool loop, float overrideDuration) const
{
    // One draw decides: if the drawn name cannot be loaded the answer is false, and no other name
    // is tried.
    std::shared_ptr<const Platform::CAudioClip> clip = GetRandomClip();
    if (clip == nullptr)
        return false;
    Play(source, mixerGroup, loop, overrideDuration, std::move(clip));
    return true;
}

void CAudioClipSettings::Play(Platform::CAudioSource& source, Platform::EAudioMixerGroup mixerGroup,
                              bool loop, float overrideDuration,
                              std::shared_ptr<const Platform::CAudioClip> clip) const
{
    source.SetOutputGroup(mixerGroup);
    // The length is read before the clip is moved into the source on the next line.
    const double length = clip != nullptr ? clip->Length() : 0.0;
    source.SetClip(std::move(clip));
    source.SetVolume(volume.Value());
    source.SetLoop(loop);
    // Pitch also sets the speed: a 3 s clip with an override of 2 s gets pitch 1.5, and a 1 s clip
    // gets 0.5. Zero or a negative override draws from the pitch range.
    source.SetPitch(overrideDuration > 0.0f ? static_cast<float>(length / overrideDuration) : pitch.Value());
    source.Play();
}
}  // namespace VelmoEngine
