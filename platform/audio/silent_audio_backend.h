#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace Platform
{
// Plays nothing and mixes only when told to, so headless runs and tests decide how far sound advances.
class CSilentAudioBackend final : public IAudioBackend
{
public:
    explicit CSilentAudioBackend(int sampleRate) : m_sampleRate(std::max(sampleRate, 1)) {}

    EAudioBackend Kind() const override { return EAudioBackend::Silent; }
    int SampleRate() const override { return m_sampleRate; }
    void Start(CAudioMixer& mixer) override { m_mixer = &mixer; }

    // Mixes frameCount stereo frames; the answer stays valid until the next Render.
    // Silence before Start.
    std::span<const float> Render(size_t frameCount);

private:
    int m_sampleRate = 0;
    CAudioMixer* m_mixer = nullptr;
    std::vector<float> m_buffer;  // grows to the largest request, then is reused
};
}  // namespace Platform
