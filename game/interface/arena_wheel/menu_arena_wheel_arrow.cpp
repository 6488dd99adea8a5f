/*
 * Builds the clockwise rotation shared by the wheel's segments and its arrow, so an equal angle
 * puts both in line.
 */
#include "game/interface/arena_wheel/menu_arena_wheel_arrow.h"

#include "platform/object/object.h"
#include "platform/object/transform.h"

namespace Pexora
{
glm::quat ClockwiseRotation(float degrees)
{
    // A positive turn about +Z runs counterclockwise on the screen, so the angle is negated: 60
    // becomes -60 degrees.
    return glm::angleAxis(glm::radians(-degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

void CMenuArenaWheelArrow::SetRotation(float eulerRotation)
{
    Object().Transform().SetLocalRotation(ClockwiseRotation(eulerRotation));
}
}  // namespace Pexora
