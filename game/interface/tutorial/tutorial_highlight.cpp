/*
 * Drives an overlay that frames one element and decides which touches it keeps for itself. Show
 * records the target and the optional second element, sizes the frame and brings the overlay in;
 * Release forgets both and fades it out. The hit test reads those same two pointers, so touch
 * behaviour follows them and not the alpha. Both fades share stateTween, which is killed before a
 * new one starts.
 */
#include "game/interface/tutorial/tutorial_highlight.h"

#include <cmath>
#include <utility>

#include "engine/foundation/core/extension.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
namespace
{
// Rounds to thousandths: 350.1234 becomes 350123.4, then 350123, then 350.123.
float RoundTo3(float value)
{
    return std::round(value * 1000.0f) / 1000.0f;
}
}  // namespace

void CTutorialHighlight::Init()
{
    target = nullptr;
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, false);
}

void CTutorialHighlight::Show(Platform::CRectTransform& shown, glm::vec2 sizeOffset,
                              Platform::CRectTransform* pressable)
{
    // A hide fade left running would pull the alpha down again and switch the canvas off at its
    // end.
    std::exchange(stateTween, {}).Kill(false);
    // Has to be read before target is assigned, because IsShown() tests that pointer.
    const bool wasShown = IsShown();
    target = &shown;
    pressed = pressable;
    if (content != nullptr)
    {
        // Both canvases fill the screen, so the target's canvas rectangle places the frame.
        const Platform::SRect rect = shown.CanvasRect();
        // The offset is the total growth, shared by both sides: a 300 by 100 target with an offset
        // of 200 by 200 gets a 500 by 300 frame, 100 more on each side.
        const glm::vec2 size = rect.Size() + sizeOffset;
        content->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        content->SetPivot({0.5f, 0.5f});
        content->SetSizeDelta({RoundTo3(size.x), RoundTo3(size.y)});
        content->SetAnchoredPosition(rect.Center());
    }
    if (canvasGroup == nullptr)
        return;
    canvasGroup->SetInteractable(true);
    canvasGroup->SetBlocksRaycasts(true);
    // Moving from one target to another does not fade in again; full alpha also finishes a show
    // fade that was cut short above.
    if (wasShown)
        canvasGroup->SetAlpha(1.0f);
    else
        FadeTo(1.0f, kShowSeconds);
}

void CTutorialHighlight::Release()
{
    std::exchange(stateTween, {}).Kill(false);
    pressed = nullptr;
    if (!std::exchange(target, nullptr))
        return;
    // Touches pass at once; only the darkening fades.
    if (canvasGroup != nullptr)
    {
        canvasGroup->SetBlocksRaycasts(false);
        canvasGroup->SetInteractable(false);
    }
    FadeTo(0.0f, kHideSeconds);
}

// False lets the touch pass through. With no target the result is false everywhere, whatever the
// alpha still is.
bool CTutorialHighlight::IsRaycastLocationValid(glm::vec2 screenPoint) const
{
    return target != nullptr && !target->ContainsScreenPoint(screenPoint) &&
           (pressed == nullptr || !pressed->ContainsScreenPoint(screenPoint));
}

void CTutorialHighlight::FadeTo(float alpha, float seconds)
{
    Platform::CCanvasGroup* group = canvasGroup;
    if (group == nullptr)
        return;
    stateTween =
        Platform::CTweenManager::Current()
            .To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, seconds)
            .OnComplete(
                [this, alpha]
                {
                    // The finished tween's handle is dropped, and only a fade to zero switches the
                    // canvas off.
                    stateTween = {};
                    if (alpha <= 0.0f)
                        VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, false);
                })
            .SetLink(LifeToken());
}

void CTutorialHighlight::OnTeardown()
{
    std::exchange(stateTween, {}).Kill(false);
}
}  // namespace Pexora
