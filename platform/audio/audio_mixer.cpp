/*
 * Keeps the voice table and sums the playing voices into stereo blocks. Calls on a voice look up
 * its slot under the mutex and do nothing when the number is out of range or not acquired. Mix
 * takes the same mutex, zeroes the block, lets MixVoice add each playing voice and limits the sum.
 * The private helpers don't lock: their callers must already hold the mutex, which can't be taken
 * twice by one thread.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
namespace
{
struct SExposedParameter
{
    std::string_view Name;
    EAudioMixerGroup Group;
};

constexpr std::array<SExposedParameter, 3> kExposedParameters{{
    {CAudioMixer::kMasterVolumeParameter, EAudioMixerGroup::Master},
    {CAudioMixer::kMusicVolumeParameter, EAudioMixerGroup::Music},
    {CAudioMixer::kSfxVolumeParameter, EAudioMixerGroup::Sfx},
}};

std::optional<EAudioMixerGroup> FindParameter(std::string_view name)
{
    for (const SExposedParameter& parameter : kExposedParameters)
        if (parameter.Name == name)
            return parameter.Group;
    CLog::Error(Format("Audio mixer has no parameter \"{0}\".", name));
    return std::nullopt;
}

size_t GroupIndex(EAudioMixerGroup group)
{
    // The enum value is the index into m_groups, so a new group also needs a larger array there.
    return static_cast<size_t>(group);
}
}  // namespace

// The rate is kept at 1 or more because MixVoice divides by it. A negative capacity becomes 0, as
// the cast would otherwise turn it into a huge size.
CAudioMixer::CAudioMixer(const SAudioMixerDef& def)
    : m_sampleRate(std::max(def.SampleRate, 1)), m_voices(static_cast<size_t>(std::max(def.VoiceCapacity, 0)))
{
}

bool CAudioMixer::SetFloat(std::string_view parameter, float decibels)
{
    const std::optional<EAudioMixerGroup> group = FindParameter(parameter);
    if (!group)
        return false;
    // This has to come before the clamp, which returns NaN unchanged.
    if (std::isnan(decibels))
    {
        CLog::Error(
            Format("Audio mixer parameter \"{0}\" was given a value that is not a number.", parameter));
        return false;
    }
    const float clamped = std::clamp(decibels, kMinDecibels, kMaxDecibels);
    // Every 20 dB is a factor of ten in amplitude: -20 gives 0.1, 0 gives 1 and 20 gives 10. The
    // lowest setting, -80, gives 0.0001, not an exact zero.
    const float gain = std::pow(10.0f, clamped / 20.0f);
    std::lock_guard lock(m_mutex);
    m_groups[GroupIndex(*group)] = {clamped, gain};
    return true;
}

std::optional<float> CAudioMixer::GetFloat(std::string_view parameter) const
{
    const std::optional<EAudioMixerGroup> group = FindParameter(parameter);
    if (!group)
        return std::nullopt;
    std::lock_guard lock(m_mutex);
    return m_groups[GroupIndex(*group)].Decibels;
}

void CAudioMixer::SetPaused(bool paused)
{
    std::lock_guard lock(m_mutex);
    m_paused = paused;
}

bool CAudioMixer::IsPaused() const
{
    std::lock_guard lock(m_mutex);
    return m_paused;
}

void CAudioMixer::SetListenerPosition(const glm::vec3& position)
{
    std::lock_guard lock(m_mutex);
    m_listenerPosition = position;
}

std::optional<uint32_t> CAudioMixer::AcquireVoice()
{
    std::lock_guard lock(m_mutex);
    // The lowest free slot wins, so a released number is soon handed out again. A caller must drop
    // its number once it has released the voice.
    for (size_t i = 0; i < m_voices.size(); ++i)
    {
        if (m_voices[i].InUse)
            continue;
        m_voices[i].InUse = true;
        return static_cast<uint32_t>(i);
    }
    return std::nullopt;
}

void CAudioMixer::ReleaseVoice(uint32_t voice)
{
    // Declared before the lock so that it is destroyed after it. If this is the last reference,
    // the clip's samples are freed with the mutex already open and Mix is not held up.
    std::shared_ptr<const CAudioClip> released;
    std::lock_guard lock(m_mutex);
    if (SVoice* found = FindVoice(voice))
    {
        released = ResetVoice(*found);
        found->Settings = {};
        found->Position = glm::vec3(0.0f);
        found->InUse = false;
    }
}

void CAudioMixer::SetVoiceClip(uint32_t voice, std::shared_ptr<const CAudioClip> clip)
{
    // Outlives the lock for the same reason as in ReleaseVoice. Settings and position stay as they
    // were; only clip, state and cursor change.
    std::shared_ptr<const CAudioClip> released;
    std::lock_guard lock(m_mutex);
    if (SVoice* found = FindVoice(voice))
    {
        released = ResetVoice(*found);
        found->Clip = std::move(clip);
    }
}

void CAudioMixer::SetVoiceSettings(uint32_t voice, const SAudioVoiceSettings& settings)
{
    // MixVoice relies on these limits: a negative pitch would move the cursor below zero and out
    // of the clip.
    const SAudioVoiceSettings sanitized = Sanitized(settings);
    std::lock_guard lock(m_mutex);
    if (SVoice* found = FindVoice(voice))
        found->Settings = sanitized;
}

void CAudioMixer::SetVoicePosition(uint32_t voice, const glm::vec3& position)
{
    std::lock_guard lock(m_mutex);
    if (SVoice* found = FindVoice(voice))
        found->Position = position;
}

void CAudioMixer::PlayVoice(uint32_t voice)
{
    std::lock_guard lock(m_mutex);
    SVoice* found = FindVoice(voice);
    if (found == nullptr || found->Clip == nullptr)
        return;
    // A paused or already playing voice also starts over from frame 0.
    found->State = EAudioPlayState::Playing;
    found->Cursor = 0.0;
}

void CAudioMixer::StopVoice(uint32_t voice)
{
    std::lock_guard lock(m_mutex);
    if (SVoice* found = FindVoice(voice))
    {
        found->State = EAudioPlayState::Stopped;
        found->Cursor = 0.0;
    }
}

void CAudioMixer::SetVoicePaused(uint32_t voice, bool paused)
{
    std::lock_guard lock(m_mutex);
    SVoice* found = FindVoice(voice);
    if (found == nullptr)
        return;
    if (paused && found->State == EAudioPlayState::Playing)
        found->State = EAudioPlayState::Paused;
    else if (!paused && found->State == EAudioPlayState::Paused)
        found->State = EAudioPlayState::Playing;
}

void CAudioMixer::SetVoiceTime(uint32_t voice, double seconds)
{
    std::lock_guard lock(m_mutex);
    SVoice* found = FindVoice(voice);
    // With zero frames, FrameCount() - 1 below would wrap around to a huge number. NaN is turned
    // away because the clamp would keep it.
    if (found == nullptr || found->Clip == nullptr || found->Clip->FrameCount() == 0 || std::isnan(seconds))
        return;
    const double lastFrame = static_cast<double>(found->Clip->FrameCount() - 1);
    // Half a second into a 44100 Hz clip is frame 22050; a time past the end lands on the last
    // frame. PlayVoice rewinds, so a start offset must be set after it.
    found->Cursor = std::clamp(seconds * found->Clip->SampleRate(), 0.0, lastFrame);
}

SAudioVoiceStatus CAudioMixer::VoiceStatus(uint32_t voice) const
{
    std::lock_guard lock(m_mutex);
    const SVoice* found = FindVoice(voice);
    if (found == nullptr)
        return {};
    const double time = found->Clip != nullptr ? found->Cursor / found->Clip->SampleRate() : 0.0;
    return {found->State, time};
}

void CAudioMixer::Mix(std::span<float> output)
{
    // Needed even when paused, since the pause is heard as this silence, and MixVoice adds to what
    // the buffer holds.
    std::fill(output.begin(), output.end(), 0.0f);
    std::lock_guard lock(m_mutex);
    if (m_paused)
        return;
    for (SVoice& voice : m_voices)
        if (voice.InUse && voice.State == EAudioPlayState::Playing && voice.Clip != nullptr)
            MixVoice(voice, output);
    // Limits the sum, not the single voices: two samples of 0.8 add up to 1.6 and are cut to 1.
    for (float& sample : output)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

CAudioMixer::SVoice* CAudioMixer::FindVoice(uint32_t voice)
{
    return voice < m_voices.size() && m_voices[voice].InUse ? &m_voices[voice] : nullptr;
}

const CAudioMixer::SVoice* CAudioMixer::FindVoice(uint32_t voice) const
{
    return voice < m_voices.size() && m_voices[voice].InUse ? &m_voices[voice] : nullptr;
}

std::shared_ptr<const CAudioClip> CAudioMixer::ResetVoice(SVoice& voice)
{
    voice.State = EAudioPlayState::Stopped;
    voice.Cursor = 0.0;
    // Moving leaves the slot's clip null. The caller has to hold the result until the mutex is
    // released.
    return std::move(voice.Clip);
}

float CAudioMixer::GroupGain(EAudioMixerGroup group) const
{
    const float master = m_groups[GroupIndex(EAudioMixerGroup::Master)].Gain;
    // Master and None fall through to the master gain alone; multiplying here for Master would
    // apply it twice.
    if (group == EAudioMixerGroup::Music || group == EAudioMixerGroup::Sfx)
        return m_groups[GroupIndex(group)].Gain * master;
    return master;
}

void CAudioMixer::MixVoice(SVoice& voice, std::span<float> output) const
{
    const CAudioClip& clip = *voice.Clip;
    const size_t clipFrames = clip.FrameCount();
    // An empty clip stops even when looping, because the loop below would read a frame that isn't
    // there.
    if (clipFrames == 0)
    {
        voice.State = EAudioPlayState::Stopped;
        return;
    }
    const SAudioVoiceSettings& settings = voice.Settings;
    const float distance = glm::distance(voice.Position, m_listenerPosition);
    // Worked out once per block, so a change of volume, position or group is heard from the next
    // block on.
    const float gain = settings.Volume * SpatialGain(settings.Spatial, distance) * GroupGain(settings.Group);
    // Clip frames to advance per output frame: a 44100 Hz clip at pitch 1 moves 0.91875 frames in
    // a 48000 Hz output.
    const double step = settings.Pitch * clip.SampleRate() / static_cast<double>(m_sampleRate);
    const float* samples = clip.Samples().data();
    const size_t channels = static_cast<size_t>(clip.Channels());
    const size_t outputFrames = output.size() / kOutputChannels;

    for (size_t frame = 0; frame < outputFrames; ++frame)
    {
        // Linear interpolation between the two clip frames around the cursor.
        const size_t index = static_cast<size_t>(voice.Cursor);
        // Past the last frame a looping clip blends into its first frame, so the seam is smooth;
        // otherwise the last frame is held.
        const size_t next = index + 1 < clipFrames ? index + 1 : (settings.Loop ? 0 : index);
        // A cursor of 10.25 gives 0.25, so three quarters of frame 10 and one quarter of frame 11.
        const float t = static_cast<float>(voice.Cursor - static_cast<double>(index));
        for (size_t channel = 0; channel < kOutputChannels; ++channel)
        {
            // A mono clip feeds its one channel to both sides.
            const size_t source = channels == 1 ? 0 : channel;
            const float a = samples[index * channels + source];
            const float b = samples[next * channels + source];
            output[frame * kOutputChannels + channel] += (a + (b - a) * t) * gain;
        }
        voice.Cursor += step;
        if (voice.Cursor < static_cast<double>(clipFrames))
            continue;
        if (!settings.Loop)
        {
            voice.State = EAudioPlayState::Stopped;
            voice.Cursor = 0.0;
            return;
        }
        // The remainder keeps the overshoot, so the loop doesn't drift: in a 100-frame clip, 100.5
        // becomes 0.5. It also copes with a step longer than the clip.
        voice.Cursor = std::fmod(voice.Cursor, static_cast<double>(clipFrames));
    }
}
}  // namespace Platform
