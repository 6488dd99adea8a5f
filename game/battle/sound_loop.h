#pragma once

#include "engine/foundation/audio_source_handler.h"

namespace Pexora
{
// Fades a looping sound out and stops it once the fade has ended.
inline void FadeOutAndStop(VelmoEngine::IAudioSourceHandler& loop, float seconds)
{
    loop.FadeOut(seconds, 0.0f, [&loop] { loop.StopPlaying(); });
}
}  // namespace Pexora
