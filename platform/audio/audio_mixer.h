#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_voice_settings.h"

namespace Platform
{
enum class EAudioPlayState : uint8_t
{
    None = 0,
    Stopped = 1,
    Playing = 2,
    Paused = 3,
};

struct SAudioVoiceStatus
{
    EAudioPlayState State = EAudioPlayState::None;
    double Time = 0.0;  // position in the clip [Units: s]
};

struct SAudioMixerDef
{
    int SampleRate = 48000;   // of the output [Units: Hz]
    int VoiceCapacity = 256;  // sources that can exist at once; fixed so mixing never allocates
};

// Our software mixer: a fixed table of voices summed into interleaved stereo float frames.
//
// The main thread changes voices, the device thread calls Mix. One mutex guards the table: the
// main thread holds it only to copy a few values, Mix holds it for one block. Clips are released
// outside the lock on the main thread, so Mix never allocates or frees.
class CAudioMixer
{
public:
    static constexpr size_t kOutputChannels = 2;
    static constexpr float kMinDecibels = -80.0f;  // reads as silence
    static constexpr float kMaxDecibels = 20.0f;
    static constexpr std::string_view kMasterVolumeParameter = "MasterVolume";
    static constexpr std::string_view kMusicVolumeParameter = "MusicVolume";
    static constexpr std::string_view kSfxVolumeParameter = "SfxVolume";

    explicit CAudioMixer(const SAudioMixerDef& def = {});
    CAudioMixer(const CAudioMixer&) = delete;
    CAudioMixer& operator=(const CAudioMixer&) = delete;

    int SampleRate() const { return m_sampleRate; }
    size_t VoiceCapacity() const { return m_voices.size(); }

    // Exposed group volumes in decibels, clamped to [kMinDecibels, kMaxDecibels].
    // False (and a log line) for an unknown parameter name or a value that is not a number.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    // Pauses every voice at once, keeping their positions; the output is silent meanwhile.
    void SetPaused(bool paused);
    bool IsPaused() const;

    void SetListenerPosition(const glm::vec3& position);

    // A free voice, or none when all VoiceCapacity voices are taken.
    std::optional<uint32_t> AcquireVoice();
    void ReleaseVoice(uint32_t voice);

    // A new clip stops the voice and rewinds it.
    void SetVoiceClip(uint32_t voice, std::shared_ptr<const CAudioClip> clip);
    void SetVoiceSettings(uint32_t voice, const SAudioVoiceSettings& settings);
    void SetVoicePosition(uint32_t voice, const glm::vec3& position);
    // Starts from the beginning; does nothing without a clip.
    void PlayVoice(uint32_t voice);
    void StopVoice(uint32_t voice);
    // Pausing keeps the position; only a playing voice pauses and only a paused one resumes.
    void SetVoicePaused(uint32_t voice, bool paused);
    // Clamped into the clip. [Units: s]
    void SetVoiceTime(uint32_t voice, double seconds);
    SAudioVoiceStatus VoiceStatus(uint32_t voice) const;

    // Device side: fills interleaved stereo frames (size a multiple of kOutputChannels).
    void Mix(std::span<float> output);

private:
    struct SVoice
    {
        bool InUse = false;
        EAudioPlayState State = EAudioPlayState::Stopped;
        std::shared_ptr<const CAudioClip> Clip;
        SAudioVoiceSettings Settings;
        glm::vec3 Position{0.0f};
        double Cursor = 0.0;  // in clip frames
    };
    struct SGroupVolume
    {
        float Decibels = 0.0f;
        float Gain = 1.0f;
    };

    SVoice* FindVoice(uint32_t voice);
    const SVoice* FindVoice(uint32_t voice) const;
    std::shared_ptr<const CAudioClip> ResetVoice(SVoice& voice);
    float GroupGain(EAudioMixerGroup group) const;
    void MixVoice(SVoice& voice, std::span<float> output) const;

    const int m_sampleRate;
    mutable std::mutex m_mutex;
    std::vector<SVoice> m_voices;
    std::array<SGroupVolume, 4> m_groups{};  // indexed by EAudioMixerGroup
    glm::vec3 m_listenerPosition{0.0f};
    bool m_paused = false;
};
}  // namespace Platform
