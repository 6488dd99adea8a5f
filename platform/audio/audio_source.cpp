/*
 * Gives a scene object one mixer voice, taken in OnCreate and returned in the destructor. The
 * source keeps its own copy of clip and settings and pushes each change to the voice, while play
 * state and time are read back from the mixer. Without a voice the playback calls do nothing.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_device.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/transform.h"

namespace Platform
{
CAudioSource::~CAudioSource()
{
    // m_voice is set only after m_mixer, so testing the voice is enough here and in the other
    // methods.
    if (m_voice)
        m_mixer->ReleaseVoice(*m_voice);
}

void CAudioSource::OnCreate()
{
    CAudioDevice* device = CAudioDevice::Current();
    if (device == nullptr)
    {
        CLog::Warning(Format("Audio source \"{0}\" has no audio device and stays silent.", Name()));
        return;
    }
    m_mixer = device->SharedMixer();
    m_voice = m_mixer->AcquireVoice();
    if (!m_voice)
        CLog::Error(Format("Audio source \"{0}\" stays silent: all {1} audio voices are in use.", Name(),
                           m_mixer->VoiceCapacity()));
}

void CAudioSource::SetClip(std::shared_ptr<const CAudioClip> clip)
{
    m_clip = std::move(clip);
    if (m_voice)
        m_mixer->SetVoiceClip(*m_voice, m_clip);
}

void CAudioSource::Play()
{
    if (!m_voice)
        return;
    if (!IsActiveAndEnabled())
    {
        CLog::Warning(Format("Audio source \"{0}\" is disabled and cannot play.", Name()));
        return;
    }
    if (m_clip == nullptr)
    {
        CLog::Warning(Format("Audio source \"{0}\" has no clip to play.", Name()));
        return;
    }
    // Comes before the start so the first block isn't heard from an old position; LateTick would
    // update it only later.
    PushPosition();
    m_mixer->PlayVoice(*m_voice);
}

void CAudioSource::Stop()
{
    if (m_voice)
        m_mixer->StopVoice(*m_voice);
}

void CAudioSource::Pause()
{
    if (m_voice)
        m_mixer->SetVoicePaused(*m_voice, true);
}

void CAudioSource::UnPause()
{
    if (m_voice)
        m_mixer->SetVoicePaused(*m_voice, false);
}

bool CAudioSource::IsPlaying() const
{
    return m_voice && m_mixer->VoiceStatus(*m_voice).State == EAudioPlayState::Playing;
}

double CAudioSource::Time() const
{
    return m_voice ? m_mixer->VoiceStatus(*m_voice).Time : 0.0;
}

void CAudioSource::SetTime(double seconds)
{
    if (m_voice)
        m_mixer->SetVoiceTime(*m_voice, seconds);
}

void CAudioSource::OnDeactivate()
{
    // Stopping also rewinds, so enabling the source again doesn't resume the sound.
    Stop();
}

void CAudioSource::LateTick()
{
    // Flat sounds ignore where they are, so only spatial ones follow their object.
    if (m_settings.Spatial.Blend > 0.0f)
        PushPosition();
}

void CAudioSource::PushSettings()
{
    // The limited values are stored back, so the getters report what is heard: after SetVolume(3),
    // Volume() returns 1.
    m_settings = Sanitized(m_settings);
    if (m_voice)
        m_mixer->SetVoiceSettings(*m_voice, m_settings);
}

void CAudioSource::PushPosition()
{
    if (m_voice)
        m_mixer->SetVoicePosition(*m_voice, Transform().Position());
}
}  // namespace Platform
