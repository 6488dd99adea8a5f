#include "engine/presentation/menu_strategy_slide_in.h"

#include "engine/presentation/menu_base.h"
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

void CMenuStrategySlideIn::OnUpdateOpening(CMenuBase& pMenu)
{
    m_currentProgress += FrameDelta(pMenu, ignoreTimescale);
    Place(openAnim.positionYMotionCurve.Evaluate(ProgressOf(m_currentProgress, openAnim.duration)));
}

void CMenuStrategySlideIn::OnStartClosing(CMenuBase& /*pMenu*/)
{
    m_currentProgress = 0.0f;
}

void CMenuStrategySlideIn::OnUpdateClosing(CMenuBase& pMenu)
{
    m_currentProgress += FrameDelta(pMenu, ignoreTimescale);
    Place(closeAnim.positionYMotionCurve.Evaluate(1.0f - ProgressOf(m_currentProgress, closeAnim.duration)));
}

void CMenuStrategySlideIn::Place(float b) const
{
    if (Platform::CRectTransform* rect = m_rectTransform.Get())
        rect->Transform().SetLocalPosition(glm::vec3(0.0f, -ScreenHeight(*rect) * (1.0f - b), 0.0f));
}
}  // namespace VelmoEngine
