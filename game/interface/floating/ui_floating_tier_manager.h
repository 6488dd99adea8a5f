#pragma once

#include "game/interface/floating/ui_floating_tier.h"
#include "game/interface/floating/ui_floating_unit_manager.h"
#include "game/interface/floating/unit_item_table.h"

namespace Pexora
{
// Tier badges over the units standing on the board between battles.
class CUiFloatingTierManager : public CUiFloatingUnitManager<EFloatingTierType, CUiFloatingTier>
{
public:
    void OnBattleChanged(bool active);
    void OnUnitChanged(CUnitBase* unit);
    // The badge's handle, or none.
    std::optional<int> GetUnitRankIndex(const CUnitBase& unit) const;

protected:
    void Subscribe(CUnitManager& units, CArenaLevelController& level) override;
    void Unsubscribe(CUnitManager* units, CArenaLevelController* level) override;

private:
    CUnitItemTable table;
};
}  // namespace Pexora
