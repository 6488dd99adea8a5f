#pragma once

#include <glm/gtc/quaternion.hpp>

#include "game/interface/arena_wheel/menu_arena_wheel_component.h"

namespace Pexora
{
// A turn clockwise on the screen about the view axis, the way the segments are laid out.
glm::quat ClockwiseRotation(float degrees);

// The arrow of the reward wheel, turned clockwise about the wheel's centre.
class CMenuArenaWheelArrow : public CMenuArenaWheelComponent
{
public:
    // Degrees clockwise from the top.
    void SetRotation(float eulerRotation);
    void Release() override { SetRotation(0.0f); }
};
}  // namespace Pexora
