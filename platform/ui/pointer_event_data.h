#pragma once

#include <glm/glm.hpp>

#include "platform/ui/raycast_result.h"

namespace Platform
{
// The mouse, and the first finger that the window reports as the mouse.
inline constexpr int kMousePointerId = -1;
inline constexpr int kPrimaryButton = 0;

// What a pointer handler is told. Positions are screen points with the origin at the lower left.
struct SPointerEventData
{
    int PointerId = kMousePointerId;
    int Button = kPrimaryButton;  // 0 primary, 1 secondary, 2 middle
    glm::vec2 Position{0.0f};
    glm::vec2 Delta{0.0f};  // since this pointer's previous event
    glm::vec2 PressPosition{0.0f};
    bool Dragging = false;
    // A potential-drag handler clears it to begin dragging on the first movement.
    bool UseDragThreshold = true;
    SRaycastResult Hit;  // top-most graphic under Position
};
}  // namespace Platform
