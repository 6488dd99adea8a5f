#pragma once

#include <glm/vec2.hpp>

#include "platform/object/component.h"
#include "platform/ui/pointer_handlers.h"

namespace Platform
{
class CRectTransform;
}

namespace Pexora
{
// Sinks a button's face while it is pressed.
class CButtonVariableGraphics : public Platform::CComponent,
                                public Platform::IPointerDownHandler,
                                public Platform::IPointerUpHandler
{
public:
    // How far the face sinks. [Units: canvas units]
    static constexpr float kPressedOffset = 16.0f;

    // Designer data, bound from the layout.
    Platform::CRectTransform* content = nullptr;

    void Init();
    void OnPointerDown(Platform::SPointerEventData& data) override;
    void OnPointerUp(Platform::SPointerEventData& data) override;

private:
    glm::vec2 originPosition{0.0f};
    glm::vec2 targetPosition{0.0f};
};
}  // namespace Pexora
