/*
 * Shows one candidate and animates it after the roll. MoveTo and FadeOut tag their tweens with
 * this object, which lets Set stop both before it puts the card back for the next offer.
 */
#include "game/interface/ant_for_free/menu_ant_for_free_pool_unit.h"

#include "game/interface/widgets/ui_unit.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CMenuAntForFreePoolUnit::PoolInit(const SUnitBadgeData& badges)
{
    if (card != nullptr)
        card->Init(badges);
    // Remembers the place the layout gave the wrapper. This must run before the first Set or
    // MoveTo: Set would otherwise move the wrapper to zero, and after a MoveTo the wrong place
    // would be kept.
    if (wrapper != nullptr)
        homePosition = wrapper->AnchoredPosition();
}

void CMenuAntForFreePoolUnit::Set(CConfigAntForFree::ERank candidateRank, EUnit candidate)
{
    rank = candidateRank;
    unit = candidate;
    // Comes before the resets below, since a slide or fade still running would go on overwriting
    // the position or the alpha.
    Platform::CTweenManager::Current().Kill(this);
    if (card != nullptr)
        card->Repaint(unit);
    if (canvasGroup != nullptr)
        canvasGroup->SetAlpha(1.0f);
    if (wrapper != nullptr)
        wrapper->SetAnchoredPosition(homePosition);
}

void CMenuAntForFreePoolUnit::MoveTo(float x)
{
    if (wrapper == nullptr)
        return;
    Platform::CRectTransform* rect = wrapper;
    Platform::CTweenManager::Current()
        .To([rect] { return rect->AnchoredPosition().x; },
            [rect](float value) {
                // Only x is driven; y is read again at each step and written back unchanged.
                rect->SetAnchoredPosition({value, rect->AnchoredPosition().y});
            },
            x, kMoveSeconds)
        .SetTarget(this)
        .SetLink(LifeToken());
}

void CMenuAntForFreePoolUnit::FadeOut()
{
    if (canvasGroup == nullptr)
        return;
    Platform::CCanvasGroup* group = canvasGroup;
    Platform::CTweenManager::Current()
        .To([group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 0.0f,
            kFadeSeconds)
        .SetTarget(this)
        .SetLink(LifeToken());
}
}  // namespace Pexora
