/*
 * Moves the button's face between two positions worked out once in Init, which must therefore run
 * before the first press.
 */
#include "game/interface/arena/button_variable_graphics.h"

#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CButtonVariableGraphics::Init()
{
    if (content == nullptr)
        return;
    originPosition = content->AnchoredPosition();
    // A face resting at y = 10 sinks to y = -6.
    targetPosition = originPosition + glm::vec2(0.0f, -kPressedOffset);
}

void CButtonVariableGraphics::OnPointerDown(Platform::SPointerEventData&)
{
    if (content != nullptr)
        content->SetAnchoredPosition(targetPosition);
}

void CButtonVariableGraphics::OnPointerUp(Platform::SPointerEventData&)
{
    if (content != nullptr)
        content->SetAnchoredPosition(originPosition);
}
}  // namespace Pexora
