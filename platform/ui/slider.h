#pragma once

#include <cstdint>

#include "platform/ui/track_control.h"
#include "platform/ui/ui_event.h"

namespace Platform
{
// A value between a minimum and a maximum, shown by a fill rectangle stretched to it and a handle
// placed at it, and set by pressing or dragging along the slider.
class CSlider : public CTrackControl
{
public:
    float MinValue() const { return m_minValue; }
    float MaxValue() const { return m_maxValue; }
    // Keeps the value inside the new range (and says so when that changes it).
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);
    ESliderDirection Direction() const { return m_direction; }
    void SetDirection(ESliderDirection direction);

    float Value() const { return m_value; }
    // Clamped to the range (and rounded for whole numbers); OnValueChanged hears a change.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    // The rectangle stretched from the start to the value (its anchors are set), and the one
    // placed at the value; either may be missing.
    CRectTransform* FillRect() const { return m_fill.Get(); }
    void SetFillRect(CRectTransform* rect);
    CRectTransform* HandleRect() const { return m_handle.Get(); }
    void SetHandleRect(CRectTransform* rect);

    CUiEvent<float>& OnValueChanged() { return m_onValueChanged; }

protected:
    void OnActivate() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const SPointerEventData& data) override;
    int Axis() const { return DirectionAxis(m_direction); }
    bool Reversed() const { return DirectionReversed(m_direction); }

    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    ESliderDirection m_direction = ESliderDirection::LeftToRight;
    float m_value = 0.0f;
    CHandle<CRectTransform> m_fill;
    CUiEvent<float> m_onValueChanged;
};
}  // namespace Platform
