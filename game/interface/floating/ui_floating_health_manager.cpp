/*
 * Turns two arena events into bar traffic: a battle change spawns or returns the whole set, a
 * death returns one bar. The table links them by pairing a unit's Index with its bar's Index, and
 * a pair is added only for a bar that was really spawned.
 */
#include "game/interface/floating/ui_floating_health_manager.h"

#include "game/battle/units/unit_base.h"

namespace Pexora
{
void CUiFloatingHealthManager::Subscribe(CUnitManager& unitManager, CArenaLevelController& level)
{
    units = &unitManager;
    level.OnBattleChanged.AddListener({this, &CUiFloatingHealthManager::OnBattleChanged});
    unitManager.OnUnitDeath.AddListener({this, &CUiFloatingHealthManager::OnUnitDeath});
}

void CUiFloatingHealthManager::Unsubscribe(CUnitManager* unitManager, CArenaLevelController* level)
{
    if (level != nullptr)
        level->OnBattleChanged.RemoveListener({this, &CUiFloatingHealthManager::OnBattleChanged});
    if (unitManager != nullptr)
        unitManager->OnUnitDeath.RemoveListener({this, &CUiFloatingHealthManager::OnUnitDeath});
    units = nullptr;
}

void CUiFloatingHealthManager::OnBattleChanged(bool active)
{
    if (active)
        SpawnHealthBars();
    else
        ReleaseHealthBars();
}

void CUiFloatingHealthManager::SpawnHealthBars()
{
    if (units == nullptr)
        return;
    for (CUnitBase* unit : units->GetUnits())
    {
        // The boss test comes before the team test, so a boss gets the Boss bar whichever team it
        // is on.
        EFloatingHealthType kind = EFloatingHealthType::Enemy;
        if (unit->Config().Type() == EUnitType::Boss)
            kind = EFloatingHealthType::Boss;
        else if (unit->Blackboard().Team == ETeam::Player)
            kind = EFloatingHealthType::Player;
        CUiFloatingHealth* bar = Spawn(kind);
        if (bar == nullptr)
            continue;
        bar->Init(*this, *unit);
        table.Add(unit->Index(), bar->Index());
    }
}

void CUiFloatingHealthManager::ReleaseHealthBars()
{
    // Return only queues the items themselves until the next LateTick, so the table can be cleared
    // right after.
    table.ForEachItem([this](int bar) { Return(bar); });
    table.Clear();
}

void CUiFloatingHealthManager::OnUnitDeath(CUnitBase* unit)
{
    if (unit == nullptr)
        return;
    if (const std::optional<int> bar = table.Find(unit->Index()))
    {
        Return(*bar);
        // Without this, a dead unit's bar 3 would be asked back again when the battle ends,
        // perhaps after it had been handed to another unit.
        table.Remove(unit->Index());
    }
}

std::optional<int> CUiFloatingHealthManager::GetUnitHealthIndex(const CUnitBase& unit) const
{
    return table.Find(unit.Index());
}
}  // namespace Pexora
