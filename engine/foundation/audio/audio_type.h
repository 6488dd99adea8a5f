#pragma once

#include <cstdint>

namespace VelmoEngine
{
// What a sound is, which decides its mixer group and which stop-all reaches it.
enum class EAudioType : int32_t
{
    None = 0,
    Sfx = 1,
    Music = 2,
};
}  // namespace VelmoEngine
