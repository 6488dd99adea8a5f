/*
 * Runs the press and drag flow shared by track controls: a press or drag reaches the derived
 * UpdateDrag, which sets a value that Set limits, stores, shows and then announces.
 */
#include "platform/ui/track_control.h"

#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"

namespace Platform
{
void CTrackControl::SetDirection(ESliderDirection direction)
{
    m_direction = direction;
    UpdateVisuals();
}

void CTrackControl::SetHandleRect(CRectTransform* rect)
{
    m_handle = rect;
    UpdateVisuals();
}

void CTrackControl::OnActivate()
{
    CSelectable::OnActivate();
    // Set skips the redraw for an unchanged value, so a control still at its initial 0 gets its
    // handle placed here.
    UpdateVisuals();
}

void CTrackControl::Set(float value, bool notify)
{
    // Limiting before comparing means a request of 1.4 on a scrollbar already at 1 changes nothing
    // and raises no event.
    value = Limit(value);
    if (value == m_value)
        return;
    m_value = value;
    UpdateVisuals();
    if (notify)
        m_onValueChanged.Invoke(m_value);
}

void CTrackControl::OnPointerDown(SPointerEventData& data)
{
    CSelectable::OnPointerDown(data);
    if (data.Button != kPrimaryButton || !IsInteractable())
        return;
    // Clears the last grab, so a press on the bare track is followed without an offset.
    m_grabOffset = glm::vec2(0.0f);
    const CRectTransform* handle = m_handle.Get();
    if (handle != nullptr && handle->ContainsScreenPoint(data.Position))
    {
        // Grabbing the handle keeps it under the finger where it was taken.
        if (const auto local = handle->ScreenToLocal(data.Position))
            m_grabOffset = *local - handle->Rect().Center();
        // Grabbing the handle leaves the value alone until the pointer moves.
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
    // Checked on each move, so a control disabled in mid-drag stops following.
    if (data.Button == kPrimaryButton && IsInteractable())
        UpdateDrag(data);
}
}  // namespace Platform
