/*
 * Spawns a number when an enemy unit is damaged and hands it the unit and the amount. No record is
 * kept here, because a number times itself and comes back through ReleaseNumber.
 */
#include "game/interface/floating/ui_floating_number_manager.h"

#include "game/battle/units/unit_base.h"

namespace Pexora
{
void CUiFloatingNumberManager::Subscribe(CUnitManager& units, CArenaLevelController&)
{
    units.OnUnitDamaged.AddListener({this, &CUiFloatingNumberManager::OnUnitDamaged});
}

void CUiFloatingNumberManager::Unsubscribe(CUnitManager* units, CArenaLevelController*)
{
    if (units != nullptr)
        units->OnUnitDamaged.RemoveListener({this, &CUiFloatingNumberManager::OnUnitDamaged});
}

void CUiFloatingNumberManager::OnUnitDamaged(CUnitBase* unit, int damage)
{
    // Damage to a unit of any other team, such as the player's, shows no number.
    if (unit == nullptr || unit->Blackboard().Team != ETeam::Enemy)
        return;
    if (CUiFloatingNumber* number = Spawn(EFloatingNumberType::Damage))
        number->Init(*this, *unit, damage);
}
}  // namespace Pexora
