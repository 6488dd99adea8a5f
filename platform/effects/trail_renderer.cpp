/*
 * Records the owner's position on each LateTick while emitting and enabled.
 */
#include "platform/effects/trail_renderer.h"

#include "platform/object/object.h"

namespace Platform
{
void CTrailRenderer::LateTick()
{
    if (!m_emitting || !Enabled())
        return;
    // Dropping the oldest point first keeps the push within the reserved capacity.
    if (m_points.size() == kMaxPoints)
        m_points.erase(m_points.begin());
    m_points.push_back(Transform().Position());
}
}  // namespace Platform
