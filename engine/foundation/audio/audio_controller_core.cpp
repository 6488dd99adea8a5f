/*
 * Plays sounds on pooled sources and keeps the records needed to stop, refuse and query them. Init
 * builds the pool and subscribes its sources to the two stop events. PlaySound runs its checks,
 * takes a source, records it, starts it and asks for a cleanup that removes the records again.
 * Volumes and mutes live only in the mixer, as decibels in its parameters, so setting a volume and
 * muting write the same value.
 */
#include "engine/foundation/audio/audio_controller_core.h"

#include <cmath>

#include "engine/foundation/core/math.h"
#include "platform/audio/audio_device.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
void CAudioControllerCore::Init()
{
    // The pool marks a finished Init; a second call returns here and so neither replaces the
    // sources nor adds listeners again.
    if (m_audioSourcePool != nullptr)
        return;
    // A mixer that is already set is kept. Without an audio device a private one is created, so
    // volume calls still have somewhere to store their values.
    if (mixer == nullptr)
    {
        Platform::CAudioDevice* device = Platform::CAudioDevice::Current();
        mixer = device != nullptr ? device->SharedMixer() : std::make_shared<Platform::CAudioMixer>();
    }
    Platform::CObject& holder = poolHolder != nullptr ? *poolHolder : Object();
    // The callback is for sources the pool adds; the loop below covers those it already holds.
    m_audioSourcePool = std::make_unique<CAudioSourcePool>(
        holder, poolSize, [this](CAudioSourceWrapper& added) { RegisterSource(added); });
    for (CAudioSourceWrapper* wrapper : m_audioSourcePool->GetAllAudioSources())
        RegisterSource(*wrapper);
    // Stopping all music also empties the record that IsPlaying searches.
    m_onAllMusicStopped.AddListener({this, &CAudioControllerCore::ClearMusicPlayingDb});
}

void CAudioControllerCore::RegisterSource(CAudioSourceWrapper& wrapper)
{
    // Keyed by the wrapper's life token, which the handle keeps from being reused, so a source
    // destroyed from outside turns into a listener that does nothing.
    const void* key = wrapper.LifeToken().get();
    const Platform::CHandle<CAudioSourceWrapper> handle(&wrapper);
    m_onAllSfxStopped.AddListener(CAction<>::Keyed(key,
                                                   [handle]
                                                   {
                                                       if (CAudioSourceWrapper* alive = handle.Get())
                                                           alive->StopWhilePlayingSfx();
                                                   }));
    m_onAllMusicStopped.AddListener(CAction<>::Keyed(key,
                                                     [handle]
                                                     {
                                                         if (CAudioSourceWrapper* alive = handle.Get())
                                                             alive->StopWhilePlayingMusic();
                                                     }));
}

IAudioSourceHandler* CAudioControllerCore::PlaySound(const CAudioClipSettings* config, int soundId,
                                                     Platform::CObject* parent, bool loop,
                                                     float overrideDuration)
{
    if (config == nullptr)
        return nullptr;
    if (m_audioSourcePool == nullptr)
    {
        Platform::CLog::Error(
            Platform::Format("Sound {0} cannot play: the audio controller has no Init yet.", soundId));
        return nullptr;
    }
    // Loops start even while muted, so they are heard once the volume comes back.
    if (!loop && IsSoundTypeMuted(config->audioClipType))
        return nullptr;
    // Comes after the mute check because it stores the time of the play: a muted request must not
    // open a window that then blocks an audible one.
    if (!CanBePlayed(soundId, config->exclusiveTimeWindow))
        return nullptr;
    // The clip is fetched before a source is taken, so a failed load leaves the pool and the
    // records untouched.
    std::shared_ptr<const Platform::CAudioClip> clip = config->GetRandomClip();
    if (clip == nullptr)
    {
        Platform::CLog::Error(Platform::Format("Sound {0} has no clip to play.", soundId));
        return nullptr;
    }

    CAudioSourceWrapper& wrapper = m_audioSourcePool->GetAudioSource();
    if (parent != nullptr)
        wrapper.Set3DMode(*parent, soundId);
    wrapper.SetCurrentlyPlaying(config->audioClipType);
    // Everything that is not Sfx is treated as music, type None included: it is recorded below and
    // routed to the music group.
    const bool isSfx = config->audioClipType == EAudioType::Sfx;
    if (!isSfx)
        m_musicPlayingAudioSourcesDb[&wrapper] = soundId;
    if (loop)
        m_loopSoundsDb.insert(&wrapper);
    config->Play(*wrapper.Source(), isSfx ? sfxGroup : musicGroup, loop, overrideDuration, std::move(clip));
    wrapper.SetMaxRecommendedVolume();
    // Without this callback the records would keep the wrapper after its sound had ended, and
    // IsPlaying would go on answering true for it.
    wrapper.CleanupAfterClipEnds(overrideDuration,
                                 [this](CAudioSourceWrapper& cleaned) { RemoveAudioSourceFromDb(cleaned); });
    return &wrapper;
}

bool CAudioControllerCore::CanBePlayed(int soundId, float exclusiveTimeWindow)
{
    // Sounds without a limit return before the table is touched and leave no entry in it.
    if (std::isnan(exclusiveTimeWindow))
        return true;
    const double now = World().Clock().Time();
    // Stores the time only when the id has no entry, so a first play is allowed and recorded in
    // one lookup.
    auto [it, first] = m_exclusiveTimeWindowDb.try_emplace(soundId, now);
    if (first)
        return true;
    // With a window of 0.5 and a last play at 10.0, a request at 10.5 is refused, while one at
    // 10.6 passes and becomes the new start. A window of 0 still refuses a second play at the same
    // clock time.
    if (now <= it->second + exclusiveTimeWindow)
        return false;  // a refused play leaves the window where it was
    it->second = now;
    return true;
}

bool CAudioControllerCore::IsPlaying(int soundId) const
{
    // The record is keyed by source, since one sound may play on several at once, so finding an id
    // means searching the values.
    for (const auto& [handle, playing] : m_musicPlayingAudioSourcesDb)
        if (playing == soundId)
            return true;
    return false;
}

void CAudioControllerCore::RemoveAudioSourceFromDb(IAudioSourceHandler& handle)
{
    // Erasing a missing key does nothing, so this also serves effects and sounds that do not loop.
    m_musicPlayingAudioSourcesDb.erase(&handle);
    m_loopSoundsDb.erase(&handle);
}

void CAudioControllerCore::ClearMusicPlayingDb()
{
    m_musicPlayingAudioSourcesDb.clear();
}

void CAudioControllerCore::StopAll()
{
    StopAllMusic();
    StopAllSfx();
}

void CAudioControllerCore::StopAllMusic()
{
    // Reaches the listener of each registered source as well as ClearMusicPlayingDb.
    m_onAllMusicStopped.Invoke();
}

void CAudioControllerCore::StopAllSfx()
{
    m_onAllSfxStopped.Invoke();
}

void CAudioControllerCore::PauseAudioListener(bool pause)
{
    if (mixer != nullptr)
        mixer->SetPaused(pause);
}

float CAudioControllerCore::LinearToDecibels(float volume)
{
    // Zero is handled apart because its logarithm is minus infinity. A volume of 1 gives 0 dB and
    // 0.5 gives about -6 dB.
    return volume == 0.0f ? kMutedDecibels : 20.0f * std::log10(volume);
}

float CAudioControllerCore::DecibelsToLinear(float decibels)
{
    // The inverse of LinearToDecibels for positive volumes: -20 dB gives 0.1 and 0 dB gives 1.
    return std::pow(10.0f, decibels / 20.0f);
}

float CAudioControllerCore::ClampVolume(float volume)
{
    return CMath::Clamp01(volume);
}

void CAudioControllerCore::SetParameter(std::string_view parameter, float decibels) const
{
    // While there is no mixer the value is dropped, not kept for later.
    if (mixer != nullptr)
        mixer->SetFloat(parameter, decibels);
}

float CAudioControllerCore::GetParameter(std::string_view parameter) const
{
    // A missing mixer or an unknown parameter reads as full volume, so it never counts as muted.
    const std::optional<float> decibels = mixer != nullptr ? mixer->GetFloat(parameter) : std::nullopt;
    return decibels.value_or(kFullVolumeDecibels);
}

void CAudioControllerCore::SetGlobalVolume(float volume)
{
    // Clamping comes first: a negative volume would make the logarithm not a number, and 1.5
    // becomes 1, which is 0 dB and no boost.
    SetParameter(ExposedMasterGroupVolumeParameter, LinearToDecibels(ClampVolume(volume)));
}

void CAudioControllerCore::SetMusicVolume(float volume)
{
    SetParameter(ExposedMusicGroupVolumeParameter, LinearToDecibels(ClampVolume(volume)));
}

void CAudioControllerCore::SetSfxVolume(float volume)
{
    SetParameter(ExposedSfxGroupVolumeParameter, LinearToDecibels(ClampVolume(volume)));
}

float CAudioControllerCore::GetGlobalVolume() const
{
    return DecibelsToLinear(GetParameter(ExposedMasterGroupVolumeParameter));
}

float CAudioControllerCore::GetMusicVolume() const
{
    return DecibelsToLinear(GetParameter(ExposedMusicGroupVolumeParameter));
}

float CAudioControllerCore::GetSfxVolume() const
{
    return DecibelsToLinear(GetParameter(ExposedSfxGroupVolumeParameter));
}

void CAudioControllerCore::MuteAll(bool mute)
{
    // Unmuting writes full volume, not the level from before the mute, because the one parameter
    // holds both. A caller that wants its earlier level has to set it again.
    SetParameter(ExposedMasterGroupVolumeParameter, mute ? kMutedDecibels : kFullVolumeDecibels);
}

void CAudioControllerCore::MuteAllMusic(bool mute)
{
    SetParameter(ExposedMusicGroupVolumeParameter, mute ? kMutedDecibels : kFullVolumeDecibels);
}

void CAudioControllerCore::MuteAllSfx(bool mute)
{
    SetParameter(ExposedSfxGroupVolumeParameter, mute ? kMutedDecibels : kFullVolumeDecibels);
}

bool CAudioControllerCore::IsGroupMuted(std::string_view parameter) const
{
    // A finite decibel level never converts to exactly zero, so this compares against a small
    // threshold. A very low volume at or under it counts as muted too.
    return DecibelsToLinear(GetParameter(parameter)) <= kMutedLinearVolume;
}

bool CAudioControllerCore::IsSoundTypeMuted(EAudioType type) const
{
    // The system volume and the master group affect every type, so they are tested before the
    // type's own group. A system volume within the epsilon of zero counts as silent.
    if (CMath::Approx(GetSystemVolume(), 0.0f, kSystemVolumeEpsilon) ||
        IsGroupMuted(ExposedMasterGroupVolumeParameter))
        return true;
    switch (type)
    {
        case EAudioType::Sfx:
            return IsGroupMuted(ExposedSfxGroupVolumeParameter);
        case EAudioType::Music:
            return IsGroupMuted(ExposedMusicGroupVolumeParameter);
        // None has no group of its own to test, so only the checks above apply to it.
        case EAudioType::None:
            break;
    }
    return false;
}

void CAudioControllerCore::OnTeardown()
{
    // The listeners are bound to this controller and its sources; once they are dropped, a later
    // StopAll reaches none of them.
    m_onAllSfxStopped.RemoveAllListeners();
    m_onAllMusicStopped.RemoveAllListeners();
}
}  // namespace VelmoEngine
