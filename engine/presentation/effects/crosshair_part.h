#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace VelmoEngine
{
// One piece of a crosshair: moves out along its right direction with the spread, and may grow,
// take the crosshair's colour and fade its special graphics.
class CCrosshairPart : public Platform::CComponent
{
public:
    // Remembers where the piece rests and which way is out.
    void Init();
    void UpdatePosition(float pMin, float pReliativePosition, float pVisualSpreadModificator);
    void UpdateColor(const glm::vec4& pColor);
    void UpdateSpecialGraphicsAlpha(float pAlpha);

    Platform::CHandle<Platform::CCanvasGroup> canvasGroup;
    Platform::CHandle<Platform::CGraphic> graphics;
    bool updatePos = true;
    bool updateScale = false;
    float scaleMod = 0.0f;

private:
    glm::vec3 defaultPosition{0.0f};
    glm::vec3 rightDir{1.0f, 0.0f, 0.0f};
};
}  // namespace VelmoEngine
