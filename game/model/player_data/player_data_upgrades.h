#pragma once

#include <vector>

#include "engine/foundation/events/event.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/ordered_dictionary.h"
#include "game/model/player_data/player_data_base.h"
#include "game/model/player_data/player_data_serialized.h"
#include "game/model/player_data/player_data_upgrade.h"

namespace Pexora
{
// The levels of the permanent upgrades the player bought.
class CPlayerDataUpgrades final : public CPlayerDataBase<CPlayerDataUpgradesSerialized>
{
public:
    explicit CPlayerDataUpgrades(CPlayerData& data);

    // The new state.
    VelmoEngine::CEvent<SUpgrade> OnUpgradeChanged;

    // The stored upgrade, else level 0 (not stored).
    SUpgrade GetUpgrade(EUpgrade type) const;
    // Nothing when the type is already stored.
    void AddUpgrade(const SUpgrade& upgrade);
    void IncreaseLevel(EUpgrade type);
    std::vector<SUpgrade> GetUpgrades() const;

    CPlayerDataUpgradesSerialized Serialize() const override;
    void Deserialize(const CPlayerDataUpgradesSerialized& record) override;

private:
    SUpgrade MakeUpgrade(EUpgrade type, int level) const;

    COrderedDictionary<EUpgrade, SUpgrade> upgradeDb;
};
}  // namespace Pexora
