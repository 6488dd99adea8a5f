#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/ui/pointer_handlers.h"
#include "platform/ui/ui_component.h"
#include "platform/ui/ui_event.h"

namespace Platform
{
enum class EScrollMovement : uint8_t
{
    None = 0,          // reads as Elastic
    Unrestricted = 1,  // the content goes wherever it is dragged
    Elastic = 2,       // dragged past its edges it stretches, and springs back when let go
    Clamped = 3,       // it stops at its edges
};

// A scroll view: its content rectangle moves under a viewport when the pointer drags anywhere
// on it. A drag that starts on a control inside (a button on a row) is taken over by the scroll
// view once it moves past the drag threshold, and the control gets no click.
// The content is a direct child of the viewport, neither turned nor scaled against it.
class CScrollRect final : public CUiComponent,
                          public IInitializePotentialDragHandler,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler
{
public:
    CRectTransform* Content() const { return m_content.Get(); }
    void SetContent(CRectTransform* content) { m_content = content; }
    // Null: its own rectangle.
    CRectTransform* Viewport() const;
    void SetViewport(CRectTransform* viewport) { m_viewport = viewport; }
    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool horizontal) { m_horizontal = horizontal; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool vertical) { m_vertical = vertical; }
    EScrollMovement Movement() const { return m_movement; }
    void SetMovement(EScrollMovement movement) { m_movement = movement; }
    // Time an elastic content takes to spring back. [Units: s]
    float Elasticity() const { return m_elasticity; }
    void SetElasticity(float seconds) { m_elasticity = seconds; }
    // Whether the content glides on after a fling.
    bool Inertia() const { return m_inertia; }
    void SetInertia(bool inertia) { m_inertia = inertia; }
    // Share of the gliding speed kept after one second. [Limit: 0..1]
    float DecelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate) { m_decelerationRate = rate; }

    // [Units: canvas units per s]
    glm::vec2 Velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = glm::vec2(0.0f); }
    bool IsDragging() const { return m_dragging; }
    // 0 to 1 on each axis: (0, 0) shows the content's lower left corner, (0, 1) its upper left.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);

    // Raised in the frame the content moved, with the normalized position.
    CUiEvent<glm::vec2>& OnValueChanged() { return m_onValueChanged; }

    void OnInitializePotentialDrag(SPointerEventData& data) override;
    void OnBeginDrag(SPointerEventData& data) override;
    void OnDrag(SPointerEventData& data) override;
    void OnEndDrag(SPointerEventData& data) override;

protected:
    void OnDeactivate() override;
    void LateTick() override;

private:
    struct SBounds
    {
        SRect View;     // in the viewport's local units
        SRect Content;  // likewise; never smaller than the view
    };

    bool Bounds(SBounds& out) const;
    // How far the content must move to sit inside its bounds after moving by delta.
    glm::vec2 Offset(const SBounds& bounds, glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    glm::vec2 AxisMask() const { return {m_horizontal ? 1.0f : 0.0f, m_vertical ? 1.0f : 0.0f}; }

    CHandle<CRectTransform> m_content;
    CHandle<CRectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    EScrollMovement m_movement = EScrollMovement::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;

    bool m_dragging = false;
    glm::vec2 m_velocity{0.0f};
    glm::vec2 m_pointerStart{0.0f};  // in the viewport's local units
    glm::vec2 m_contentStart{0.0f};
    glm::vec2 m_previousPosition{0.0f};
    bool m_hasPrevious = false;
    CUiEvent<glm::vec2> m_onValueChanged;
};
}  // namespace Platform
