/*
 * Places a crosshair piece from the rest position and direction stored by Init, which must
 * therefore run before the first update. An unset graphic or canvas group is skipped.
 */
#include "engine/presentation/effects/crosshair_part.h"

#include "platform/object/object.h"

namespace VelmoEngine
{
void CCrosshairPart::Init()
{
    defaultPosition = Transform().LocalPosition();
    rightDir = Transform().Right();
}

void CCrosshairPart::UpdatePosition(float pMin, float pReliativePosition, float pVisualSpreadModificator)
{
    // Computed from the rest position each time, so offsets do not add up. A minimum of 50, a
    // position of 2 and a modifier of 5 give 50 + 2 * 5 = 60 along the direction.
    if (updatePos)
        Transform().SetLocalPosition(defaultPosition + rightDir * pMin +
                                     rightDir * (pReliativePosition * pVisualSpreadModificator));
    if (updateScale)
        Transform().SetLocalScale(glm::vec3(1.0f + scaleMod * pReliativePosition));
}

void CCrosshairPart::UpdateColor(const glm::vec4& pColor)
{
    if (Platform::CGraphic* graphic = graphics.Get())
        graphic->SetColor(pColor);
}

void CCrosshairPart::UpdateSpecialGraphicsAlpha(float pAlpha)
{
    if (Platform::CCanvasGroup* group = canvasGroup.Get())
        group->SetAlpha(pAlpha);
}
}  // namespace VelmoEngine
