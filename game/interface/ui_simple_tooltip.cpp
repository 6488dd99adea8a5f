/*
 * Runs the tooltip's tweens. Show enables the canvas, stops earlier tweens and starts two
 * independent ones: the rise over the total duration, and a fade in whose completion starts the
 * delayed fade out, which hides the box when done. The fades are later found by their canvas group
 * and the rise by the holder's object.
 */
#include "game/interface/ui_simple_tooltip.h"

#include "engine/foundation/localisation/translation.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CUiSimpleTooltip::Init()
{
    // Brings the total in line with the designer's values: two fades of 0.4 s and a stay of 2 s
    // give 2.8 s.
    OnValidate();
    canvas = Object().GetComponentInChildren<Platform::CCanvas>(true);
    tooltipText.Init();
    SetShown(false);
}

void CUiSimpleTooltip::Show(std::string_view content)
{
    SetShown(true);
    // Must come before the new tweens, or an earlier fade out could finish during them and hide
    // the new text.
    KillTweens();
    Platform::CTweenManager& tweens = Platform::CTweenManager::Current();
    if (holder != nullptr)
    {
        // An interrupted rise may have left the box part of the way up.
        holder->Transform().SetLocalPosition(glm::vec3(0.0f));
        tweens.LocalMove(holder->Transform(), glm::vec3(0.0f, kRiseHeight, 0.0f), totalDuration)
            .SetUnscaled();
    }
    if (holderCanvasGroup != nullptr)
    {
        Platform::CCanvasGroup* group = holderCanvasGroup;
        group->SetAlpha(0.0f);
        const auto fade = [this, group](float end, float duration)
        {
            return Platform::CTweenManager::Current()
                .To([group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, end,
                    duration)
                .SetTarget(group)
                .SetLink(LifeToken())
                .SetUnscaled();
        };
        // The callback copies fade, because it runs after Show has returned and the local is gone.
        fade(1.0f, fadeInOutDuration)
            .OnComplete(
                [this, fade] {
                    fade(0.0f, fadeInOutDuration)
                        .SetDelay(stayDuration)
                        .OnComplete([this] { SetShown(false); });
                });
    }
    // Layout here follows the text when the box is drawn, so no rebuild has to be forced.
    tooltipText.SetValue(content);
}

void CUiSimpleTooltip::ShowLocalized(std::string_view key, const std::vector<std::string>& args)
{
    const std::optional<std::string> text = VelmoEngine::CTranslation::Instance()->GetText(key, args);
    // A missing translation leaves a tooltip already on screen as it is.
    if (!text)
    {
        Platform::CLog::Warning(Platform::Format("Tooltip: no text for the key \"{0}\"", key));
        return;
    }
    Show(*text);
}

void CUiSimpleTooltip::OnAppFocus(bool focused)
{
    if (!focused)
        return;
    Platform::CTweenManager& tweens = Platform::CTweenManager::Current();
    if (holderCanvasGroup != nullptr)
        tweens.Complete(holderCanvasGroup);
    if (holder != nullptr)
        tweens.Complete(&holder->Object());
}

void CUiSimpleTooltip::KillTweens()
{
    Platform::CTweenManager& tweens = Platform::CTweenManager::Current();
    if (holderCanvasGroup != nullptr)
        tweens.Kill(holderCanvasGroup);
    if (holder != nullptr)
        tweens.Kill(&holder->Object());
}

void CUiSimpleTooltip::SetShown(bool state)
{
    if (canvas != nullptr)
        canvas->SetEnabled(state);
    if (holderLayoutGroup != nullptr)
        holderLayoutGroup->SetEnabled(state);
}
}  // namespace Pexora
