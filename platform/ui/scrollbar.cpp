/*
 * Converts both ways between a 0..1 scroll value and the anchors of a handle covering m_size of
 * the track, so UpdateDrag has to stay the inverse of UpdateVisuals.
 */
#include "platform/ui/scrollbar.h"

#include <algorithm>

namespace Platform
{
void CScrollbar::SetSize(float size)
{
    m_size = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

float CScrollbar::Limit(float value) const
{
    return std::clamp(value, 0.0f, 1.0f);
}

void CScrollbar::UpdateVisuals()
{
    CRectTransform* handle = m_handle.Get();
    if (handle == nullptr)
        return;
    const int axis = DirectionAxis(m_direction);
    const float at = DirectionReversed(m_direction) ? 1.0f - Value() : Value();
    glm::vec2 min(0.0f);
    glm::vec2 max(1.0f);
    // Only 1 - m_size of the track is left to travel: at size 0.2 and value 0.5 the handle spans
    // 0.4 to 0.6.
    min[axis] = at * (1.0f - m_size);
    max[axis] = min[axis] + m_size;
    handle->SetAnchors(min, max);
}

// The handle's centre follows the pointer along the track.
void CScrollbar::UpdateDrag(const SPointerEventData& data)
{
    const CRectTransform* track = m_handle ? m_handle->ParentRect() : nullptr;
    if (track == nullptr)
        track = RectTransform();
    const auto local = track != nullptr ? track->ScreenToLocal(data.Position) : std::nullopt;
    const int axis = DirectionAxis(m_direction);
    // A handle that fills the track has nowhere to go, and 1 - m_size would be a zero divisor
    // below.
    if (!local || m_size >= 1.0f || track->Rect().Size()[axis] == 0.0f)
        return;
    const SRect& rect = track->Rect();
    const float along = ((*local - m_grabOffset)[axis] - rect.Min[axis]) / rect.Size()[axis];
    // Half the handle comes off because along marks its centre: at size 0.2, along 0.7 gives 0.6 /
    // 0.8 = 0.75.
    const float value = std::clamp((along - m_size * 0.5f) / (1.0f - m_size), 0.0f, 1.0f);
    SetValue(DirectionReversed(m_direction) ? 1.0f - value : value);
}
}  // namespace Platform
