#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/object/life_token.h"
#include "platform/ui/selectable.h"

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

// A control set by pressing or dragging along a track, with a handle that can be grabbed: the slider
// and the scroll bar. What a pointer position means is the control's own.
class CTrackControl : public CSelectable, public IInitializePotentialDragHandler, public IDragHandler
{
public:
    void OnPointerDown(SPointerEventData& data) override;
    void OnInitializePotentialDrag(SPointerEventData& data) override;
    void OnDrag(SPointerEventData& data) override;

protected:
    // Follows the pointer, less where the handle was grabbed (m_grabOffset).
    virtual void UpdateDrag(const SPointerEventData& data) = 0;

    CHandle<CRectTransform> m_handle;
    glm::vec2 m_grabOffset{0.0f};  // where the handle was grabbed, from its centre
};
}  // namespace Platform
