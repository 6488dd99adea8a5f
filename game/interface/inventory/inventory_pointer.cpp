/*
 * Flips the window pointer into the interface's upward y axis and hit-tests rectangles with it.
 */
#include "game/interface/inventory/inventory_pointer.h"

#include <glm/glm.hpp>

#include "game/model/input/input_controller.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
glm::vec2 PointerScreenPoint(const CInputController& input)
{
    // The pointer comes in window points (origin top left).
    const glm::vec2 pointer = input.PointerPosition();
    // Only y flips: with a screen height of 1080, y 200 becomes 880.
    return {pointer.x, static_cast<float>(input.ScreenSize().Height) - pointer.y};
}

bool IsPointerOver(const CInputController& input, const Platform::CRectTransform& rect)
{
    return rect.ContainsScreenPoint(PointerScreenPoint(input));
}
}  // namespace Pexora
