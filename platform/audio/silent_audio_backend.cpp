/*
 * Pulls the requested frames through the started mixer, or zeros without one, into a buffer the
 * backend owns.
 */
#include "platform/audio/silent_audio_backend.h"

#include <algorithm>

#include "platform/audio/audio_mixer.h"

namespace Platform
{
std::span<const float> CSilentAudioBackend::Render(size_t frameCount)
{
    const size_t sampleCount = frameCount * CAudioMixer::kOutputChannels;
    if (m_buffer.size() < sampleCount)
        m_buffer.resize(sampleCount);
    // Covers this request only, since an earlier, larger one may have left the buffer longer.
    const std::span<float> output(m_buffer.data(), sampleCount);
    if (m_mixer != nullptr)
        m_mixer->Mix(output);
    else
        std::fill(output.begin(), output.end(), 0.0f);
    return output;
}
}  // namespace Platform
