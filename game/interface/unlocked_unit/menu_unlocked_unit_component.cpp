/*
 * Stores the owning popup for the derived parts, which call this Init before they use menu.
 */
#include "game/interface/unlocked_unit/menu_unlocked_unit_component.h"

#include "game/interface/unlocked_unit/menu_unlocked_unit.h"

namespace Pexora
{
void CMenuUnlockedUnitComponent::Init(CMenuUnlockedUnit& owner)
{
    menu = &owner;
}
}  // namespace Pexora
