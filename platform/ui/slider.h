#pragma once

#include <cstdint>

#include "platform/ui/track_control.h"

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

    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    // The rectangle stretched from the start to the value (its anchors are set), and the one
    // placed at the value; either may be missing.
    CRectTransform* FillRect() const { return m_fill.Get(); }
    void SetFillRect(CRectTransform* rect);

private:
    // Clamped to the range (and rounded for whole numbers).
    float Limit(float value) const override;
    void UpdateVisuals() override;
    void UpdateDrag(const SPointerEventData& data) override;
    int Axis() const { return DirectionAxis(m_direction); }
    bool Reversed() const { return DirectionReversed(m_direction); }

    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    CHandle<CRectTransform> m_fill;
};
}  // namespace Platform
