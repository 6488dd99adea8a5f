#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/foundation/audio/audio_clip_settings.h"
#include "engine/foundation/audio/audio_source_handler.h"
#include "engine/foundation/audio/audio_source_pool.h"
#include "engine/foundation/audio/audio_type.h"
#include "engine/foundation/events/event.h"
#include "platform/audio/audio_mixer.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
// The part of the audio controller that does not depend on the game's sound ids: the source
// pool, the mixer volumes and the tables of playing sounds. Sound ids are kept as their numbers.
// Main thread only.
class CAudioControllerCore : public Platform::CComponent
{
public:
    static constexpr std::string_view ExposedMasterGroupVolumeParameter =
        Platform::CAudioMixer::kMasterVolumeParameter;
    static constexpr std::string_view ExposedMusicGroupVolumeParameter =
        Platform::CAudioMixer::kMusicVolumeParameter;
    static constexpr std::string_view ExposedSfxGroupVolumeParameter =
        Platform::CAudioMixer::kSfxVolumeParameter;
    static constexpr float kMutedDecibels = -80.0f;
    static constexpr float kFullVolumeDecibels = 0.0f;
    // A group at or below this linear volume (-40 dB) counts as muted.
    static constexpr float kMutedLinearVolume = 0.01f;
    static constexpr float kSystemVolumeEpsilon = 0.000001f;
    static constexpr int kDefaultPoolSize = 10;

    // Designer-set before Init. Without a mixer, Init takes the audio device's (or, without a
    // device, a mixer of its own, so volumes still read back). Without a holder, sources live
    // under this object.
    std::shared_ptr<Platform::CAudioMixer> mixer;
    Platform::EAudioMixerGroup musicGroup = Platform::EAudioMixerGroup::Music;
    Platform::EAudioMixerGroup sfxGroup = Platform::EAudioMixerGroup::Sfx;
    int poolSize = kDefaultPoolSize;
    Platform::CObject* poolHolder = nullptr;

    // Builds the pool; runs once.
    virtual void Init();
    // The device's own volume; the engine has none.
    virtual float GetSystemVolume() const { return 1.0f; }

    // Linear volumes in [0, 1], stored in the mixer in decibels.
    void SetGlobalVolume(float volume);
    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);
    float GetGlobalVolume() const;
    float GetMusicVolume() const;
    float GetSfxVolume() const;
    // Unmuting goes back to full volume, not to the level before.
    void MuteAll(bool mute);
    void MuteAllMusic(bool mute);
    void MuteAllSfx(bool mute);

    static float LinearToDecibels(float volume);
    static float DecibelsToLinear(float decibels);
    static float ClampVolume(float volume);

    bool IsSoundTypeMuted(EAudioType type) const;

    void StopAll();
    void StopAllMusic();
    void StopAllSfx();
    // Pauses or resumes everything the platform plays.
    void PauseAudioListener(bool pause);
    void RemoveAudioSourceFromDb(IAudioSourceHandler& handle);

    CEvent<>& OnAllSfxStopped() { return m_onAllSfxStopped; }
    CEvent<>& OnAllMusicStopped() { return m_onAllMusicStopped; }
    // Null before Init.
    CAudioSourcePool* AudioSourcePool() const { return m_audioSourcePool.get(); }

protected:
    void OnTeardown() override;

    // Plays the sound on a pooled source (in 3D under parent when given); null when refused.
    IAudioSourceHandler* PlaySound(const CAudioClipSettings* config, int soundId, Platform::CObject* parent,
                                   bool loop, float overrideDuration);
    bool CanBePlayed(int soundId, float exclusiveTimeWindow);
    bool IsPlaying(int soundId) const;

private:
    void RegisterSource(CAudioSourceWrapper& wrapper);
    void ClearMusicPlayingDb();
    void SetParameter(std::string_view parameter, float decibels) const;
    float GetParameter(std::string_view parameter) const;
    bool IsGroupMuted(std::string_view parameter) const;

    std::unique_ptr<CAudioSourcePool> m_audioSourcePool;
    // Every sound that is not an effect, by its handle.
    std::unordered_map<IAudioSourceHandler*, int> m_musicPlayingAudioSourcesDb;
    std::unordered_set<IAudioSourceHandler*> m_loopSoundsDb;
    // Game time of the last accepted play of each sound with a window. [Units: s]
    std::unordered_map<int, double> m_exclusiveTimeWindowDb;
    CEvent<> m_onAllSfxStopped;
    CEvent<> m_onAllMusicStopped;
};
}  // namespace VelmoEngine
