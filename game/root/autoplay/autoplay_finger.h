#pragma once

#include <glm/vec2.hpp>

#include "game/interface/menu_id.h"

namespace Platform
{
class CObject;
class CScriptedInputSource;
}  // namespace Platform

namespace Pexora
{
class CAutoplayScreen;

// The scripted player's finger on the input source the mouse uses: one tap or one drag at a time,
// in window points (origin at the top left). Update once after every frame moves the gesture on.
class CAutoplayFinger
{
public:
    // Frames the pointer is held over a drag's target before the drop, so the unit follows it there.
    static constexpr int kDragFrames = 6;

    CAutoplayFinger(Platform::CScriptedInputSource& input, CAutoplayScreen& screen)
        : input(input), screen(screen)
    {
    }

    void Tap(glm::vec2 at);
    void Drag(glm::vec2 from, glm::vec2 to);
    // Taps the node when a press there reaches it; false (nothing done) otherwise or for null.
    bool TryPress(Platform::CObject* node);
    bool TryPress(EMenuId menu, const char* node);
    void Update();
    // A gesture is under way, or its last event has not been handled by a frame yet.
    bool IsBusy() const { return phase != EPhase::Idle; }

private:
    enum class EPhase
    {
        Idle,
        TapRelease,
        DragMove,
        DragHold,
        Settle,
    };

    Platform::CScriptedInputSource& input;
    CAutoplayScreen& screen;
    EPhase phase = EPhase::Idle;
    glm::vec2 target{0.0f};
    int holdFrames = 0;
};
}  // namespace Pexora
