/*
 * Ties a back end to a mixer and publishes the pair as the current device. The back end is opened
 * first because the mixer needs the rate it really got, and mixing starts only once the mixer
 * exists. The global pointer is set and cleared without a lock.
 */
#include "platform/audio/audio_device.h"

#include <cassert>
#include <string>

#include "platform/audio/sdl_audio_backend.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
namespace
{
CAudioDevice* g_current = nullptr;
}  // namespace

CAudioDevice::CAudioDevice(const SAudioDeviceDef& def)
{
    assert(g_current == nullptr && "one audio device at a time");
    if (def.Backend == EAudioBackend::Sdl)
    {
        std::string error;
        m_backend = CSdlAudioBackend::Open(def.SampleRate, def.BlockFrames, error);
        if (m_backend == nullptr)
            CLog::Warning(Format("Audio device could not be opened ({0}); sound is off.", error));
    }
    if (m_backend == nullptr)
    {
        auto silent = std::make_unique<CSilentAudioBackend>(def.SampleRate);
        // The plain pointer is taken before the move; m_backend keeps the ownership.
        m_silent = silent.get();
        m_backend = std::move(silent);
    }
    m_mixer = std::make_shared<CAudioMixer>(
        SAudioMixerDef{.SampleRate = m_backend->SampleRate(), .VoiceCapacity = def.VoiceCapacity});
    m_backend->Start(*m_mixer);
    // Set last, so Current() can't return a device whose mixer is not built yet.
    g_current = this;
}

CAudioDevice::~CAudioDevice()
{
    m_backend.reset();
    if (g_current == this)
        g_current = nullptr;
}

CAudioDevice* CAudioDevice::Current()
{
    return g_current;
}
}  // namespace Platform
