/*
 * Moves one alpha value up or down each frame and writes it to the canvas group taken at the
 * opening's start. Since both directions share that value, an interrupted fade turns back from
 * where it stands.
 */
#include "engine/presentation/menus/strategies/menu_strategy_blend.h"

#include <glm/common.hpp>

#include "engine/presentation/menus/menu_base.h"
#include "platform/ui/canvas_group.h"

namespace VelmoEngine
{
void CMenuStrategyBlend::OnStartOpening(CMenuBase& pMenu)
{
    m_canvasGroup = pMenu.CanvasGroup();
    m_currentDelay = 0.0f;
    // Showing the menu made it opaque; it stays at the blend's alpha through the delay.
    WriteAlpha();
}

void CMenuStrategyBlend::OnUpdateOpening(CMenuBase& pMenu)
{
    const float delta = FrameDelta(pMenu, ignoreTimescale);
    // The frame that completes the delay still returns: with a delay of 0.1 and steps of 0.06, the
    // fade begins on the third frame.
    if (m_currentDelay < delay)
    {
        m_currentDelay += delta;
        return;
    }
    alpha = glm::clamp(alpha + delta * speed, 0.0f, 1.0f);
    WriteAlpha();
}

void CMenuStrategyBlend::OnUpdateClosing(CMenuBase& pMenu)
{
    alpha = glm::clamp(alpha - FrameDelta(pMenu, ignoreTimescale) * speed, 0.0f, 1.0f);
    WriteAlpha();
}

void CMenuStrategyBlend::WriteAlpha() const
{
    if (Platform::CCanvasGroup* group = m_canvasGroup.Get())
        group->SetAlpha(alpha);
}
}  // namespace VelmoEngine
