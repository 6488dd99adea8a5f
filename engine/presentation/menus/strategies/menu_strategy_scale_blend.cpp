/*
 * Turns one progress value into the menu's alpha and root scale. The handles are taken when an
 * opening starts and used again by the closing, while each start sets the progress afresh.
 */
#include "engine/presentation/menus/strategies/menu_strategy_scale_blend.h"

#include "engine/presentation/menus/menu_base.h"
#include "platform/ui/canvas_group.h"

namespace VelmoEngine
{
void CMenuStrategyScaleBlend::OnStartOpening(CMenuBase& pMenu)
{
    m_canvasGroup = pMenu.CanvasGroup();
    m_rectTransform = pMenu.RootTransform();
    m_currentProgress = 0.0f;
}

void CMenuStrategyScaleBlend::OnStartClosing(CMenuBase& /*pMenu*/)
{
    m_currentProgress = kClosingStartProgress;
}

// Each target is tested on its own, so a missing one does not stop the other. One curve value
// scales all three axes alike.
void CMenuStrategyScaleBlend::Show(const CMenuAnim& anim, float t) const
{
    if (Platform::CCanvasGroup* group = m_canvasGroup.Get())
        group->SetAlpha(anim.alphaAnimCurve.Evaluate(t));
    if (Platform::CRectTransform* rect = m_rectTransform.Get())
        rect->Transform().SetLocalScale(glm::vec3(anim.scaleAnimCurve.Evaluate(t)));
}
}  // namespace VelmoEngine
