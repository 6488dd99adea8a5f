#include "platform/ui/track_control.h"

#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"

namespace Platform
{
void CTrackControl::OnPointerDown(SPointerEventData& data)
{
    CSelectable::OnPointerDown(data);
    if (data.Button != kPrimaryButton || !IsInteractable())
        return;
    m_grabOffset = glm::vec2(0.0f);
    const CRectTransform* handle = m_handle.Get();
    if (handle != nullptr && handle->ContainsScreenPoint(data.Position))
    {
        // Grabbing the handle keeps it under the finger where it was taken.
        if (const auto local = handle->ScreenToLocal(data.Position))
            m_grabOffset = *local - handle->Rect().Center();
        return;
    }
    UpdateDrag(data);
}

void CTrackControl::OnInitializePotentialDrag(SPointerEventData& data)
{
    data.UseDragThreshold = false;
}

void CTrackControl::OnDrag(SPointerEventData& data)
{
    if (data.Button == kPrimaryButton && IsInteractable())
        UpdateDrag(data);
}
}  // namespace Platform
