#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/object/life_token.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace Platform
{
class CRectTransform;

enum class ESliderDirection : uint8_t
{
    None = 0,  // reads as LeftToRight
    LeftToRight = 1,
    RightToLeft = 2,
    BottomToTop = 3,
    TopToBottom = 4,
};

// 0 for the directions along x, 1 for those along y.
inline int DirectionAxis(ESliderDirection direction)
{
    return direction == ESliderDirection::BottomToTop || direction == ESliderDirection::TopToBottom ? 1 : 0;
}
inline bool DirectionReversed(ESliderDirection direction)
{
    return direction == ESliderDirection::RightToLeft || direction == ESliderDirection::TopToBottom;
}

// A value set by pressing or dragging along a track, with a handle that can be grabbed: the slider
// and the scroll bar. What values it keeps, what a pointer position means and how the value is shown
// are the control's own.
class CTrackControl : public CSelectable, public IInitializePotentialDragHandler, public IDragHandler
{
public:
    ESliderDirection Direction() const { return m_direction; }
    void SetDirection(ESliderDirection direction);
    float Value() const { return m_value; }
    // Kept as the control allows (Limit); OnValueChanged hears a change.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    CRectTransform* HandleRect() const { return m_handle.Get(); }
    void SetHandleRect(CRectTransform* rect);

    CUiEvent<float>& OnValueChanged() { return m_onValueChanged; }

    void OnPointerDown(SPointerEventData& data) override;
    void OnInitializePotentialDrag(SPointerEventData& data) override;
    void OnDrag(SPointerEventData& data) override;

protected:
    void OnActivate() override;
    // The value the control keeps for the one asked for.
    virtual float Limit(float value) const = 0;
    // Shows the value on the handle and whatever else the control has.
    virtual void UpdateVisuals() = 0;
    // Follows the pointer, less where the handle was grabbed (m_grabOffset).
    virtual void UpdateDrag(const SPointerEventData& data) = 0;

    CHandle<CRectTransform> m_handle;
    glm::vec2 m_grabOffset{0.0f};  // where the handle was grabbed, from its centre
    ESliderDirection m_direction = ESliderDirection::LeftToRight;

private:
    void Set(float value, bool notify);

    float m_value = 0.0f;
    CUiEvent<float> m_onValueChanged;
};
}  // namespace Platform
