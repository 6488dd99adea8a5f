#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Platform
{
// Immutable PCM sound data, mono or stereo, kept as interleaved floats in [-1, 1].
// Shared between sources and the mixer, so it is only ever handed out as shared_ptr<const>.
class CAudioClip
{
public:
    static constexpr int kMaxChannels = 2;

    // Null (and one log line) when the layout is not mono or stereo, the rate is not positive
    // or the sample count is not a whole number of frames.
    static std::shared_ptr<const CAudioClip> FromFloat(std::string name, int channels, int sampleRate,
                                                       std::vector<float> samples);
    static std::shared_ptr<const CAudioClip> FromInt16(std::string name, int channels, int sampleRate,
                                                       std::span<const int16_t> samples);

    const std::string& Name() const { return m_name; }
    int Channels() const { return m_channels; }
    int SampleRate() const { return m_sampleRate; }
    size_t FrameCount() const { return m_samples.size() / static_cast<size_t>(m_channels); }
    // Nominal length at pitch 1. [Units: s]
    double Length() const { return static_cast<double>(FrameCount()) / m_sampleRate; }
    const std::vector<float>& Samples() const { return m_samples; }

private:
    CAudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

    std::string m_name;
    int m_channels = 0;
    int m_sampleRate = 0;
    std::vector<float> m_samples;
};
}  // namespace Platform
