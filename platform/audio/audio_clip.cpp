/*
 * Turns raw PCM samples into shared, read-only clips. The 16-bit path only rescales its input and
 * then goes through the float path, so both get the same layout check and the same limits on
 * sample values. The constructor checks nothing itself and relies on that order.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
namespace
{
bool IsValidLayout(const std::string& name, int channels, int sampleRate, size_t sampleCount)
{
    // The channel test comes first, so the modulo can't divide by zero. An empty sample list
    // passes, as 0 is a multiple of any channel count, so a clip may have zero frames.
    if (channels < 1 || channels > CAudioClip::kMaxChannels || sampleRate <= 0 ||
        sampleCount % static_cast<size_t>(channels) != 0)
    {
        CLog::Error(Format("Audio clip \"{0}\" has an unusable layout: {1} channels, {2} Hz, {3} samples.",
                           name, channels, sampleRate, sampleCount));
        return false;
    }
    return true;
}
}  // namespace

CAudioClip::CAudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : m_name(std::move(name)), m_channels(channels), m_sampleRate(sampleRate), m_samples(std::move(samples))
{
}

std::shared_ptr<const CAudioClip> CAudioClip::FromFloat(std::string name, int channels, int sampleRate,
                                                        std::vector<float> samples)
{
    if (!IsValidLayout(name, channels, sampleRate, samples.size()))
        return nullptr;
    // Clamping alone would let NaN through, and one NaN voice would spoil the sum of all voices.
    // Infinities become silence as well, not full scale.
    for (float& sample : samples)
        sample = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    return std::shared_ptr<const CAudioClip>(
        new CAudioClip(std::move(name), channels, sampleRate, std::move(samples)));
}

std::shared_ptr<const CAudioClip> CAudioClip::FromInt16(std::string name, int channels, int sampleRate,
                                                        std::span<const int16_t> samples)
{
    // 32768 maps the most negative value to exactly -1; the largest positive lands just below 1.
    constexpr float kInt16Scale = 1.0f / 32768.0f;
    std::vector<float> converted(samples.size());
    std::transform(samples.begin(), samples.end(), converted.begin(),
                   [](int16_t sample) { return static_cast<float>(sample) * kInt16Scale; });
    return FromFloat(std::move(name), channels, sampleRate, std::move(converted));
}
}  // namespace Platform
