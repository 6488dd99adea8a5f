#include "game/root/autoplay/autoplay_finger.h"

#include "game/root/autoplay/autoplay_screen.h"
#include "platform/input/scripted_input_source.h"

namespace Pexora
{
namespace
{
constexpr int kLeftButton = 0;
}  // namespace

void CAutoplayFinger::Tap(glm::vec2 at)
{
    input.PressButton(kLeftButton, at);
    target = at;
    phase = EPhase::TapRelease;
}

void CAutoplayFinger::Drag(glm::vec2 from, glm::vec2 to)
{
    input.PressButton(kLeftButton, from);
    target = to;
    phase = EPhase::DragMove;
}

bool CAutoplayFinger::TryPress(Platform::CObject* node)
{
    if (node == nullptr || !screen.IsPressable(*node))
        return false;
    Tap(screen.PointOf(*node));
    return true;
}

bool CAutoplayFinger::TryPress(EMenuId menu, const char* node)
{
    return TryPress(screen.MenuNode(menu, node));
}

void CAutoplayFinger::Update()
{
    switch (phase)
    {
        case EPhase::TapRelease:
            input.ReleaseButton(kLeftButton, target);
            phase = EPhase::Settle;
            break;
        case EPhase::DragMove:
            // The press has reached the unit; it now follows the pointer.
            input.MovePointer(target);
            holdFrames = kDragFrames;
            phase = EPhase::DragHold;
            break;
        case EPhase::DragHold:
            if (--holdFrames > 0)
                break;
            input.ReleaseButton(kLeftButton, target);
            phase = EPhase::Settle;
            break;
        case EPhase::Settle:
            // The release is handled by the frame just run: what it did is on screen now.
            phase = EPhase::Idle;
            break;
        case EPhase::Idle:
            break;
    }
}
}  // namespace Pexora
