/*
 * Keeps the hint hidden for a pause, fades it in, and makes the parent menu wait until the fade is
 * done. One tween sequence carries all of this, and its completion callback is what ends the
 * waiting.
 */
#include "game/interface/tap_to_continue_fade_in.h"

#include "engine/foundation/core/extension.h"
#include "game/interface/menu_pexora.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas_group.h"

namespace Pexora
{
void CTapToContinueFadeIn::InitMenuPart()
{
    parentMenu = Object().GetComponentInParent<CMenuPexora>();
}

void CTapToContinueFadeIn::CompleteSequence()
{
    // The member is emptied before the kill, because the completion callback assigns to it as
    // well.
    std::exchange(sequence, {}).Kill(true);
}

void CTapToContinueFadeIn::OnMenuOpenStart()
{
    // Must precede the lines below: completing an old run shows the hint and ends the waiting,
    // which would undo what they set up.
    CompleteSequence();
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, false);
    Platform::CTweenManager& tweens = Platform::CTweenManager::Current();
    sequence = tweens.Sequence();
    if (parentMenu != nullptr)
        parentMenu->SetWaitingForAnimation(true);
    // With the defaults the menu waits 2.0 + 0.5 = 2.5 seconds; without the interval, 0.5.
    if (appendInterval)
        sequence.AppendInterval(intervalDuration);
    Platform::CCanvasGroup* group = canvasGroup;
    sequence.SetUnscaled()
        .Append(tweens.To([group] { return group != nullptr ? group->Alpha() : 0.0f; },
                          [group](float alpha)
                          {
                              if (group != nullptr)
                                  group->SetAlpha(alpha);
                          },
                          1.0f, kFadeSeconds))
        .OnComplete(
            [this]
            {
                VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, true);
                if (parentMenu != nullptr)
                    parentMenu->SetWaitingForAnimation(false);
                sequence = {};
            })
        .SetLink(LifeToken());
}

void CTapToContinueFadeIn::OnMenuCloseEnd()
{
    CompleteSequence();
}
}  // namespace Pexora
