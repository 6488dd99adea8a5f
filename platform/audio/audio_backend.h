#pragma once

#include <cstdint>

namespace Platform
{
class CAudioMixer;

enum class EAudioBackend : uint8_t
{
    None = 0,
    Sdl = 1,     // the sound card, pulling mixes from its own thread
    Silent = 2,  // no output; mixes only when asked, for headless runs and tests
};

// Where mixed frames go.
class IAudioBackend
{
public:
    virtual ~IAudioBackend() = default;
    virtual EAudioBackend Kind() const = 0;
    // The output rate the mixer must produce. [Units: Hz]
    virtual int SampleRate() const = 0;
    // Begins taking mixes from the mixer, which must outlive the back end.
    virtual void Start(CAudioMixer& mixer) = 0;
};
}  // namespace Platform
