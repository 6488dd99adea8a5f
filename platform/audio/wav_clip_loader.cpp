/*
 * Turns a WAV file into a float clip in two steps: SDL decodes the file into its own buffer, then
 * SDL's converter changes sample format and channel count while keeping the rate. A failure in
 * either step is logged with SDL's error text and answered with null.
 */
#include "platform/audio/wav_clip_loader.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
namespace
{
// Converts SDL's decoded buffer to interleaved floats at the file's own rate.
std::optional<std::vector<float>> ConvertToFloat(const SDL_AudioSpec& format, const Uint8* data,
                                                 Uint32 length, int channels)
{
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(channels), format.freq) < 0)
        return std::nullopt;
    // SDL converts in place and may need len_mult times the input size on the way, so that room
    // must exist up front: 1000 bytes of 16-bit samples become 2000 bytes of floats.
    std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(buffer.data(), data, length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) < 0)
        return std::nullopt;
    // len_cvt is the byte count after conversion and can be smaller than the buffer; 2000 bytes
    // make 500 samples.
    std::vector<float> samples(static_cast<size_t>(cvt.len_cvt) / sizeof(float));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return samples;
}
}  // namespace

std::shared_ptr<const CAudioClip> LoadWavClip(const std::string& path)
{
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &format, &data, &length) == nullptr)
    {
        CLog::Error(Format("Sound file \"{0}\" could not be read: {1}", path, SDL_GetError()));
        return nullptr;
    }
    const int channels = std::min<int>(format.channels, CAudioClip::kMaxChannels);
    std::optional<std::vector<float>> samples = ConvertToFloat(format, data, length, channels);
    // Released before the result is checked, so the failure path below frees it too.
    SDL_FreeWAV(data);
    if (!samples)
    {
        CLog::Error(Format("Sound file \"{0}\" could not be converted: {1}", path, SDL_GetError()));
        return nullptr;
    }
    return CAudioClip::FromFloat(std::filesystem::path(path).stem().string(), channels, format.freq,
                                 std::move(*samples));
}
}  // namespace Platform
