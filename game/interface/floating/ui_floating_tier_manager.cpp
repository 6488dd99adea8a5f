/*
 * Hands out or takes back a badge as a unit reports a change of its active state, and takes all
 * badges back when a battle starts. The table pairs a unit's Index with its badge's Index, so a
 * later event can find the badge from the unit alone.
 */
#include "game/interface/floating/ui_floating_tier_manager.h"

#include "game/battle/units/unit_base.h"

namespace Pexora
{
void CUiFloatingTierManager::Subscribe(CUnitManager& units, CArenaLevelController& level)
{
    level.OnBattleChanged.AddListener({this, &CUiFloatingTierManager::OnBattleChanged});
    units.OnUnitChanged.AddListener({this, &CUiFloatingTierManager::OnUnitChanged});
}

void CUiFloatingTierManager::Unsubscribe(CUnitManager* units, CArenaLevelController* level)
{
    if (level != nullptr)
        level->OnBattleChanged.RemoveListener({this, &CUiFloatingTierManager::OnBattleChanged});
    if (units != nullptr)
        units->OnUnitChanged.RemoveListener({this, &CUiFloatingTierManager::OnUnitChanged});
}

void CUiFloatingTierManager::OnUnitChanged(CUnitBase* unit)
{
    if (unit == nullptr)
        return;
    const bool active = unit->Blackboard().IsActive;
    if (active && unit->Config().Type() != EUnitType::Boss)
        if (CUiFloatingTier* badge = Spawn(EFloatingTierType::Player))
        {
            badge->Init(*this, *unit);
            table.Add(unit->Index(), badge->Index());
        }
    // A boss, or a unit whose badge already went at the start of a battle, has no table entry, so
    // nothing is returned for it.
    if (!active)
        if (const std::optional<int> badge = table.Find(unit->Index()))
        {
            Return(*badge);
            table.Remove(unit->Index());
        }
}

void CUiFloatingTierManager::OnBattleChanged(bool active)
{
    // The end of a battle spawns nothing here; a badge comes with the next change reported for an
    // active unit.
    if (!active)
        return;
    table.ForEachItem([this](int badge) { Return(badge); });
    table.Clear();
}

std::optional<int> CUiFloatingTierManager::GetUnitRankIndex(const CUnitBase& unit) const
{
    return table.Find(unit.Index());
}
}  // namespace Pexora
