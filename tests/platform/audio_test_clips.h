#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace PexoraTest
{
// A mono clip holding one value, so the output level reads as the gain applied.
inline std::shared_ptr<const Platform::CAudioClip> ConstantClip(float value, size_t frames, int sampleRate)
{
    return Platform::CAudioClip::FromFloat("Constant", 1, sampleRate, std::vector<float>(frames, value));
}

// A mono clip whose frame i holds i / frames, so the output tells which clip frame was read.
inline std::shared_ptr<const Platform::CAudioClip> RampClip(size_t frames, int sampleRate)
{
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; ++i)
        samples[i] = static_cast<float>(i) / static_cast<float>(frames);
    return Platform::CAudioClip::FromFloat("Ramp", 1, sampleRate, std::move(samples));
}
}  // namespace PexoraTest
