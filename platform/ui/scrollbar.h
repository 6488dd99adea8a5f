#pragma once

#include "platform/ui/track_control.h"
#include "platform/ui/ui_event.h"

namespace Platform
{
// A scroll position from 0 to 1 shown by a handle that covers a share of its track (the visible
// share of a scrolled content) and set by pressing or dragging along the track.
class CScrollbar final : public CTrackControl
{
public:
    ESliderDirection Direction() const { return m_direction; }
    void SetDirection(ESliderDirection direction);
    float Value() const { return m_value; }
    // Clamped to 0..1; OnValueChanged hears a change.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The share of the track the handle covers. [Limit: 0..1]
    float Size() const { return m_size; }
    void SetSize(float size);
    // Its parent is the track.
    CRectTransform* HandleRect() const { return m_handle.Get(); }
    void SetHandleRect(CRectTransform* rect);

    CUiEvent<float>& OnValueChanged() { return m_onValueChanged; }

protected:
    void OnActivate() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const SPointerEventData& data) override;

    ESliderDirection m_direction = ESliderDirection::LeftToRight;
    float m_value = 0.0f;
    float m_size = 0.2f;
    CUiEvent<float> m_onValueChanged;
};
}  // namespace Platform
