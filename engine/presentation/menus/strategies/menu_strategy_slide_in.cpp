#include "engine/presentation/menus/strategies/menu_strategy_slide_in.h"

#include "engine/presentation/menus/menu_base.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace VelmoEngine
{
namespace
{
// The screen's height now, in screen points.
float ScreenHeight(const Platform::CRectTransform& rect)
{
    if (const Platform::CUiSystem* ui = Platform::CUiSystem::Current())
        return ui->Screen().Size().y;
    if (const Platform::CCanvas* canvas = rect.RootCanvas())
        return canvas->ScreenSize().y;
    return Platform::CCanvas::kReferenceResolution.y;
}
}  // namespace

void CMenuStrategySlideIn::OnStartOpening(CMenuBase& pMenu)
{
    m_rectTransform = pMenu.RectTransform();
    m_currentProgress = 0.0f;
}

void CMenuStrategySlideIn::OnStartClosing(CMenuBase& /*pMenu*/)
{
    m_currentProgress = 0.0f;
}

void CMenuStrategySlideIn::Show(const CAnimData& anim, float t) const
{
    // The curve's 0 puts the menu a screen height below its place, 1 in place; not clamped.
    const float b = anim.positionYMotionCurve.Evaluate(t);
    if (Platform::CRectTransform* rect = m_rectTransform.Get())
        rect->Transform().SetLocalPosition(glm::vec3(0.0f, -ScreenHeight(*rect) * (1.0f - b), 0.0f));
}
}  // namespace VelmoEngine
