#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace Platform
{
// Reads a WAV file (any PCM or float format SDL reads; more than two channels are folded to
// stereo) into a clip named after the file's stem. Null and one log line when it cannot be read.
std::shared_ptr<const CAudioClip> LoadWavClip(const std::string& path);
}  // namespace Platform
