#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_voice_settings.h"
#include "platform/object/component.h"

namespace Platform
{
class CAudioMixer;

// Plays one clip at a time through the current audio device, placed at its object's position.
// It never starts on its own; a disabled or inactive source stops and refuses to play.
// Without an audio device (or a free voice) it stays silent and says so once.
class CAudioSource : public CComponent
{
public:
    ~CAudioSource() override;

    const std::shared_ptr<const CAudioClip>& Clip() const { return m_clip; }
    // Stops what was playing.
    void SetClip(std::shared_ptr<const CAudioClip> clip);

    float Volume() const { return m_settings.Volume; }
    void SetVolume(float volume)
    {
        Change([&](SAudioVoiceSettings& s) { s.Volume = volume; });
    }
    float Pitch() const { return m_settings.Pitch; }
    void SetPitch(float pitch)
    {
        Change([&](SAudioVoiceSettings& s) { s.Pitch = pitch; });
    }
    bool Loop() const { return m_settings.Loop; }
    void SetLoop(bool loop)
    {
        Change([&](SAudioVoiceSettings& s) { s.Loop = loop; });
    }
    EAudioMixerGroup OutputGroup() const { return m_settings.Group; }
    void SetOutputGroup(EAudioMixerGroup group)
    {
        Change([&](SAudioVoiceSettings& s) { s.Group = group; });
    }

    float SpatialBlend() const { return m_settings.Spatial.Blend; }
    void SetSpatialBlend(float blend)
    {
        Change([&](SAudioVoiceSettings& s) { s.Spatial.Blend = blend; });
    }
    float MinDistance() const { return m_settings.Spatial.MinDistance; }
    void SetMinDistance(float d)
    {
        Change([&](SAudioVoiceSettings& s) { s.Spatial.MinDistance = d; });
    }
    float MaxDistance() const { return m_settings.Spatial.MaxDistance; }
    void SetMaxDistance(float d)
    {
        Change([&](SAudioVoiceSettings& s) { s.Spatial.MaxDistance = d; });
    }
    EAudioRolloff Rolloff() const { return m_settings.Spatial.Rolloff; }
    void SetRolloff(EAudioRolloff mode)
    {
        Change([&](SAudioVoiceSettings& s) { s.Spatial.Rolloff = mode; });
    }

    // From the start of the clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // False while paused or stopped; stays true while the whole output is paused.
    bool IsPlaying() const;
    // Position in the clip. [Units: s]
    double Time() const;
    void SetTime(double seconds);

protected:
    void OnCreate() override;
    void OnDeactivate() override;
    void LateTick() override;

private:
    template <typename F>
    void Change(F&& change)
    {
        change(m_settings);
        PushSettings();
    }
    void PushSettings();
    void PushPosition();

    std::shared_ptr<CAudioMixer> m_mixer;
    std::optional<uint32_t> m_voice;
    std::shared_ptr<const CAudioClip> m_clip;
    SAudioVoiceSettings m_settings;
};
}  // namespace Platform
