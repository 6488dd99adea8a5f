#pragma once

#include <functional>

#include "engine/foundation/events/event.h"

namespace VelmoEngine
{
// The caller's hold on a playing sound. A refused sound answers a shared handle that does nothing.
class IAudioSourceHandler
{
public:
    virtual ~IAudioSourceHandler() = default;

    virtual void StopPlaying() = 0;
    // From silence up to targetVolume over duration seconds of game time; a target that is not a
    // number fades up to the volume the sound has now.
    virtual void FadeIn(float duration, float targetVolume, std::function<void()> onComplete) = 0;
    // From the volume it has now down to targetVolume over duration seconds of game time.
    virtual void FadeOut(float duration, float targetVolume, std::function<void()> onComplete) = 0;
    // Raised with this handle once the sound has stopped; listeners are dropped afterwards.
    virtual CEvent<IAudioSourceHandler*>& OnStoppedPlaying() = 0;
};
}  // namespace VelmoEngine
