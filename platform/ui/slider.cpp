/*
 * Maps a value in a minimum..maximum range to a 0..1 position along the track and back. Dragging
 * goes through SetNormalizedValue into the base class's SetValue, which applies Limit and redraws
 * only when the kept value changed. Code that moves the position without changing the value
 * therefore has to call UpdateVisuals itself.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
void CSlider::SetRange(float minValue, float maxValue)
{
    m_minValue = minValue;
    // Raising the maximum to the minimum keeps the bounds in the order std::clamp needs in Limit.
    m_maxValue = std::max(minValue, maxValue);
    SetValue(Value());
    // Needed even when SetValue changed nothing: a value of 5 sits at 0.5 in 0..10 but at 0.25 in
    // 0..20.
    UpdateVisuals();
}

void CSlider::SetWholeNumbers(bool wholeNumbers)
{
    m_wholeNumbers = wholeNumbers;
    SetValue(Value());
}

float CSlider::NormalizedValue() const
{
    const float span = m_maxValue - m_minValue;
    // An empty range would divide by zero, so it reads as the minimum.
    return span > 0.0f ? (Value() - m_minValue) / span : 0.0f;
}

void CSlider::SetNormalizedValue(float normalized)
{
    SetValue(m_minValue + std::clamp(normalized, 0.0f, 1.0f) * (m_maxValue - m_minValue));
}

void CSlider::SetFillRect(CRectTransform* rect)
{
    m_fill = rect;
    UpdateVisuals();
}

float CSlider::Limit(float value) const
{
    value = std::clamp(value, m_minValue, m_maxValue);
    return m_wholeNumbers ? std::round(value) : value;
}

void CSlider::UpdateVisuals()
{
    const int axis = Axis();
    const float at = Reversed() ? 1.0f - NormalizedValue() : NormalizedValue();
    if (CRectTransform* fill = m_fill.Get())
    {
        // The fill grows from the end where the value starts: a normalized 0.25 covers 0 to 0.25,
        // or 0.75 to 1 when reversed.
        glm::vec2 min(0.0f);
        glm::vec2 max(1.0f);
        (Reversed() ? min : max)[axis] = at;
        fill->SetAnchors(min, max);
    }
    if (CRectTransform* handle = m_handle.Get())
    {
        glm::vec2 min(0.0f);
        glm::vec2 max(1.0f);
        // Equal anchors pin the handle to one point along the axis, while across it they still
        // span the whole track.
        min[axis] = max[axis] = at;
        handle->SetAnchors(min, max);
    }
}

void CSlider::UpdateDrag(const SPointerEventData& data)
{
    // The value runs along the handle's container, else the fill's, else the slider itself.
    const CRectTransform* track = m_handle ? m_handle->ParentRect() : m_fill ? m_fill->ParentRect() : nullptr;
    // Also reached when a handle is set but has no parent rectangle; the fill's container is not
    // tried then.
    if (track == nullptr)
        track = RectTransform();
    const auto local = track != nullptr ? track->ScreenToLocal(data.Position) : std::nullopt;
    if (!local)
        return;
    const int axis = Axis();
    const SRect& rect = track->Rect();
    if (rect.Size()[axis] == 0.0f)
        return;
    const float along =
        std::clamp(((*local - m_grabOffset)[axis] - rect.Min[axis]) / rect.Size()[axis], 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - along : along);
}
}  // namespace Platform
