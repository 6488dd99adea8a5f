#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"

namespace Platform
{
// An SDL audio device fed by a callback on SDL's audio thread (stereo float frames).
class CSdlAudioBackend final : public IAudioBackend
{
public:
    // Null, with SDL's reason in error, when the device cannot be opened.
    static std::unique_ptr<CSdlAudioBackend> Open(int sampleRate, int blockFrames, std::string& error);
    CSdlAudioBackend(const CSdlAudioBackend&) = delete;
    CSdlAudioBackend& operator=(const CSdlAudioBackend&) = delete;
    // Closes the device; SDL waits for a running callback first.
    ~CSdlAudioBackend() override;

    EAudioBackend Kind() const override { return EAudioBackend::Sdl; }
    int SampleRate() const override { return m_sampleRate; }
    void Start(CAudioMixer& mixer) override;

private:
    CSdlAudioBackend() = default;
    static void Callback(void* userdata, uint8_t* stream, int length);

    uint32_t m_device = 0;
    int m_sampleRate = 0;
    CAudioMixer* m_mixer = nullptr;  // written under SDL's device lock, read in the callback
};
}  // namespace Platform
