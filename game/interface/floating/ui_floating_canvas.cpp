/*
 * Caches an item's components once, then shows or hides the item by tweening its canvas group's
 * alpha. InitObject must run before SetState, which does nothing while no canvas group is cached.
 */
#include "game/interface/floating/ui_floating_canvas.h"

#include "engine/foundation/core/extension.h"
#include "platform/object/object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CUiFloatingCanvasBase::InitObject(int itemIndex)
{
    index = itemIndex;
    rectTransform = &Platform::CRectTransform::Of(Object());
    canvasGroup = GetComponent<Platform::CCanvasGroup>();
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, false);
}

void CUiFloatingCanvasBase::SetState(bool state)
{
    // The old fade has to go first, or a fade-out still running would write the same alpha and
    // disable a group that is being faded in again.
    fadeTween.Kill();
    if (canvasGroup == nullptr)
        return;
    // The getter and setter hold this local pointer and the completion holds the item itself, so
    // SetLink ties the tween to the item's life.
    Platform::CCanvasGroup* group = canvasGroup;
    fadeTween = Platform::CTweenManager::Current()
                    .To([group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); },
                        state ? 1.0f : 0.0f, kFadeSeconds)
                    .OnComplete(
                        [this, state]
                        {
                            VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, state);
                            fadeTween = {};
                        })
                    .SetLink(LifeToken());
}
}  // namespace Pexora
