/*
 * Plays the mixer's output through an SDL audio device. Open sets up the device paused, Start
 * hands it the mixer and lets it run, and SDL then calls Callback for each block until the
 * destructor closes the device.
 */
#include "platform/audio/sdl_audio_backend.h"

#include <SDL.h>

#include <algorithm>
#include <span>

#include "platform/audio/audio_mixer.h"

namespace Platform
{
std::unique_ptr<CSdlAudioBackend> CSdlAudioBackend::Open(int sampleRate, int blockFrames, std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        error = SDL_GetError();
        return nullptr;
    }
    // The device opens paused, so the callback cannot run before Start.
    std::unique_ptr<CSdlAudioBackend> backend(new CSdlAudioBackend());
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(CAudioMixer::kOutputChannels);
    // Limited before the cast, which would otherwise cut large values down to 16 bits.
    wanted.samples = static_cast<Uint16>(std::clamp(blockFrames, 64, 8192));
    wanted.callback = &CSdlAudioBackend::Callback;
    // SDL keeps this address for as long as the device is open. The object lives on the heap, so
    // moving the unique_ptr doesn't change it.
    wanted.userdata = backend.get();
    SDL_AudioSpec obtained{};
    // Only the rate may differ from what we ask; SDL converts anything else for us.
    backend->m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (backend->m_device == 0)
    {
        error = SDL_GetError();
        // Undone here because the destructor returns early when no device was opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    backend->m_sampleRate = obtained.freq;
    return backend;
}

CSdlAudioBackend::~CSdlAudioBackend()
{
    if (m_device == 0)
        return;
    // Closing waits for a running callback to end, so the mixer is no longer used after this.
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void CSdlAudioBackend::Start(CAudioMixer& mixer)
{
    // The lock keeps the callback from running while the pointer changes.
    SDL_LockAudioDevice(m_device);
    m_mixer = &mixer;
    SDL_UnlockAudioDevice(m_device);
    SDL_PauseAudioDevice(m_device, 0);
}

void CSdlAudioBackend::Callback(void* userdata, uint8_t* stream, int length)
{
    // SDL gives the length in bytes: 1024 stereo frames arrive as 8192 bytes, which is 2048
    // floats.
    std::span<float> output(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / sizeof(float));
    const auto* backend = static_cast<const CSdlAudioBackend*>(userdata);
    if (backend->m_mixer == nullptr)
        std::fill(output.begin(), output.end(), 0.0f);
    else
        backend->m_mixer->Mix(output);
}
}  // namespace Platform
