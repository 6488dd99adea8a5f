/*
 * Answers a fade on a refused sound by running its completion callback straight away, so a caller
 * waiting on it goes on; an empty callback is skipped.
 */
#include "engine/foundation/audio/audio_empty_source_handler.h"

namespace VelmoEngine
{
void CEmptyAudioSourceHandler::FadeIn(float /*duration*/, float /*targetVolume*/,
                                      std::function<void()> onComplete)
{
    if (onComplete)
        onComplete();
}

void CEmptyAudioSourceHandler::FadeOut(float /*duration*/, float /*targetVolume*/,
                                       std::function<void()> onComplete)
{
    if (onComplete)
        onComplete();
}
}  // namespace VelmoEngine
