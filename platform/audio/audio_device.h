#pragma once

#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_mixer.h"

namespace Platform
{
class CSilentAudioBackend;

struct SAudioDeviceDef
{
    EAudioBackend Backend = EAudioBackend::Sdl;  // None means Silent
    int SampleRate = 48000;                      // asked of the device; it may choose another [Units: Hz]
    int BlockFrames = 1024;                      // frames per device callback [Limit: 64..8192]
    int VoiceCapacity = 256;                     // sources that can exist at once
};

// The program's audio output: the mixer and the back end that drains it. One exists at a time;
// audio sources and listeners find it through Current().
class CAudioDevice
{
public:
    // Opens the back end asked for; when the SDL device cannot be opened, falls back to the
    // silent one with a log line, so the game runs on without sound.
    explicit CAudioDevice(const SAudioDeviceDef& def = {});
    CAudioDevice(const CAudioDevice&) = delete;
    CAudioDevice& operator=(const CAudioDevice&) = delete;
    ~CAudioDevice();

    // Null when no device exists.
    static CAudioDevice* Current();

    CAudioMixer& Mixer() const { return *m_mixer; }
    // Sources keep the mixer alive, so one outliving the device stays harmless.
    const std::shared_ptr<CAudioMixer>& SharedMixer() const { return m_mixer; }
    EAudioBackend Backend() const { return m_backend->Kind(); }
    // The silent back end, to render frames on demand; null while the SDL device plays.
    CSilentAudioBackend* SilentBackend() const { return m_silent; }

private:
    std::shared_ptr<CAudioMixer> m_mixer;
    std::unique_ptr<IAudioBackend> m_backend;  // declared after the mixer, so it stops first
    CSilentAudioBackend* m_silent = nullptr;
};
}  // namespace Platform
