#pragma once

#include <vector>

#include "platform/input/input_frame.h"
#include "platform/window/window.h"

namespace Platform
{
// Where the game reads the player's pointer, fingers and back key. Update() takes in one frame and
// must run once per frame before anything reads Frame(), in the world's Input phase:
//   world.AddPhaseHandler(EFramePhase::Input, [&source] { source.Update(); });
class IInputSource
{
public:
    virtual ~IInputSource() = default;

    virtual void Update() = 0;
    virtual const CInputFrame& Frame() const = 0;
    // The raw reports the last Update took in, in order (the interface reads the same ones).
    virtual const std::vector<SInputEvent>& Events() const = 0;
    virtual SWindowSize ScreenSize() const = 0;
};
}  // namespace Platform
