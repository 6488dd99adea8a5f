/*
 * Stores the owning menu that the derived parts reach through their handle.
 */
#include "game/interface/arena_wheel/menu_arena_wheel_component.h"

#include "game/interface/arena_wheel/menu_arena_wheel.h"

namespace Pexora
{
void CMenuArenaWheelComponent::Init(CMenuArenaWheel& owner)
{
    menu = &owner;
}
}  // namespace Pexora
