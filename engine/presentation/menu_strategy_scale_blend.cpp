/*
 * Animates a menu's alpha and scale from curves while it opens and closes. Closing reuses the
 * canvas group and transform fetched when opening starts, so an opening must come first; either
 * one is skipped if its handle yields null.
 */
#include "engine/presentation/menu_strategy_scale_blend.h"

#include "engine/presentation/menu_base.h"
#include "platform/ui/canvas_group.h"

namespace VelmoEngine
{
void CMenuStrategyScaleBlend::OnStartOpening(CMenuBase& pMenu)
{
    m_canvasGroup = pMenu.CanvasGroup();
    m_rectTransform = pMenu.RootTransform();
    m_currentProgress = 0.0f;
}

void CMenuStrategyScaleBlend::OnUpdateOpening(CMenuBase& pMenu)
{
    m_currentProgress += FrameDelta(pMenu, ignoreTimescale);
    Apply(openAnim, ProgressOf(m_currentProgress, openAnim.duration));
}

void CMenuStrategyScaleBlend::OnStartClosing(CMenuBase& /*pMenu*/)
{
    m_currentProgress = kClosingStartProgress;
}

void CMenuStrategyScaleBlend::OnUpdateClosing(CMenuBase& pMenu)
{
    m_currentProgress += FrameDelta(pMenu, ignoreTimescale);
    // Closing reads its curves backwards: at progress 0.25 they are evaluated at 0.75, ending at
    // 0.
    Apply(closeAnim, 1.0f - ProgressOf(m_currentProgress, closeAnim.duration));
}

void CMenuStrategyScaleBlend::Apply(const CMenuAnim& anim, float t) const
{
    if (Platform::CCanvasGroup* group = m_canvasGroup.Get())
        group->SetAlpha(anim.alphaAnimCurve.Evaluate(t));
    if (Platform::CRectTransform* rect = m_rectTransform.Get())
        rect->Transform().SetLocalScale(glm::vec3(anim.scaleAnimCurve.Evaluate(t)));
}
}  // namespace VelmoEngine
