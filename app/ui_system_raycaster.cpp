/*
 * Asks the interface system what lies under a screen point and appends the objects to the caller's
 * list.
 */
#include "app/ui_system_raycaster.h"

#include "platform/ui/ui_system.h"

namespace Pexora
{
CUiSystemRaycaster::CUiSystemRaycaster(Platform::CUiSystem& ui) : m_ui(ui)
{
    m_results.reserve(kReservedResults);
}

void CUiSystemRaycaster::RaycastAll(const glm::vec2& screenPoint, std::vector<Platform::CObject*>& hits)
{
    m_results.clear();
    // Flips y: on a screen 1080 high, 100 becomes 980.
    m_ui.RaycastAll({screenPoint.x, m_ui.Screen().Size().y - screenPoint.y}, m_results);
    for (const Platform::SRaycastResult& result : m_results)
        hits.push_back(result.Object);
}
}  // namespace Pexora
