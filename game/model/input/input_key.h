#pragma once

#include <cstdint>

#include "engine/foundation/events/event.h"
#include "game/model/config/enum_table.h"

namespace Pexora
{
#define PEXORA_EINPUTKEY(X) \
    X(None, 0) X(LeftMouseButton, 1) X(RightMouseButton, 2) X(MiddleMouseButton, 3) X(Escape, 4)
PEXORA_ENUM(EInputKey, int32_t, PEXORA_EINPUTKEY)

#define PEXORA_EINPUTKEYSTATE(X) X(None, 0) X(Down, 1) X(Up, 2)
PEXORA_ENUM(EInputKeyState, int32_t, PEXORA_EINPUTKEYSTATE)

// One key's last press and release as frame numbers, and its listeners.
class CInputKey
{
public:
    // While held, the release stamp sits beyond every frame so that IsPressed stays true.
    static constexpr int64_t kHeldFrame = INT64_MAX;

    VelmoEngine::CEvent<EInputKeyState> OnPress;

    // Up stamps the release and clears the press; Down stamps the press; then raises OnPress.
    void UpdateKeyState(EInputKeyState state, int64_t frame);

    bool IsDown(int64_t frame) const { return capturedFrameDown == frame; }
    bool IsUp(int64_t frame) const { return capturedFrameUp == frame; }
    // Held since an earlier frame (false in the frame of the press itself).
    bool IsPressed(int64_t frame) const { return capturedFrameDown < frame && frame < capturedFrameUp; }
    // A press was reported in this frame, even if a release in the same frame has cleared IsDown.
    bool WentDownIn(int64_t frame) const { return lastPressFrame == frame; }

    int64_t CapturedFrameDown() const { return capturedFrameDown; }
    int64_t CapturedFrameUp() const { return capturedFrameUp; }

private:
    int64_t capturedFrameDown = 0;
    int64_t capturedFrameUp = 0;
    int64_t lastPressFrame = 0;
};
}  // namespace Pexora
