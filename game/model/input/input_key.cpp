/*
 * Stamps a key's presses and releases with frame numbers and passes each reported state on to the
 * listeners.
 */
#include "game/model/input/input_key.h"

namespace Pexora
{
void CInputKey::UpdateKeyState(EInputKeyState state, int64_t frame)
{
    if (state == EInputKeyState::Up)
    {
        capturedFrameUp = frame;
        capturedFrameDown = 0;
    }
    else if (state == EInputKeyState::Down)
    {
        capturedFrameUp = kHeldFrame;
        capturedFrameDown = frame;
        lastPressFrame = frame;
    }
    // Raised after the stamps, so a listener that asks this key already sees the new state.
    OnPress.Invoke(state);
}
}  // namespace Pexora
