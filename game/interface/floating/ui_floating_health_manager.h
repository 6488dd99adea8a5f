#pragma once

#include "game/interface/floating/ui_floating_health.h"
#include "game/interface/floating/ui_floating_unit_manager.h"
#include "game/interface/floating/unit_item_table.h"

namespace Pexora
{
// Health bars over every unit of both teams from the start of a battle until the unit dies or the
// battle ends.
class CUiFloatingHealthManager : public CUiFloatingUnitManager<EFloatingHealthType, CUiFloatingHealth>
{
public:
    void OnBattleChanged(bool active);
    void OnUnitDeath(CUnitBase* unit);
    void SpawnHealthBars();
    void ReleaseHealthBars();
    // The bar's handle, or none.
    std::optional<int> GetUnitHealthIndex(const CUnitBase& unit) const;

protected:
    void Subscribe(CUnitManager& units, CArenaLevelController& level) override;
    void Unsubscribe(CUnitManager* units, CArenaLevelController* level) override;

private:
    CUnitManager* units = nullptr;
    CUnitItemTable table;
};
}  // namespace Pexora
