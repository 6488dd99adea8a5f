/*
 * Holds the bought upgrade levels by type and pairs them with their config records through
 * MakeUpgrade. A type enters the store once, through AddUpgrade; later changes go through
 * IncreaseLevel, and both raise OnUpgradeChanged after storing. Loading also uses AddUpgrade, so
 * listeners hear about restored upgrades too.
 */
#include "game/model/player_data/player_data_upgrades.h"

#include "game/model/config/resources.h"
#include "game/model/player_data/player_data.h"
#include "game/model/player_data/saturating.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Pexora
{
CPlayerDataUpgrades::CPlayerDataUpgrades(CPlayerData& data)
    : CPlayerDataBase(data), upgradeDb(EnumEntries<EUpgrade>().size())
{
}

SUpgrade CPlayerDataUpgrades::GetUpgrade(EUpgrade type) const
{
    const SUpgrade* stored = upgradeDb.Find(type);
    return stored != nullptr ? *stored : MakeUpgrade(type, 0);
}

void CPlayerDataUpgrades::AddUpgrade(const SUpgrade& upgrade)
{
    // Any record attached by the caller is replaced by a fresh lookup, so callers may pass just a
    // type and a level.
    const SUpgrade withConfig = MakeUpgrade(upgrade.Type(), upgrade.Level);
    if (upgradeDb.TryAdd(upgrade.Type(), withConfig))
        OnUpgradeChanged.Invoke(withConfig);
}

void CPlayerDataUpgrades::IncreaseLevel(EUpgrade type)
{
    SUpgrade* stored = upgradeDb.Find(type);
    if (stored == nullptr)
    {
        // AddUpgrade raises the event itself; returning here keeps the first level from being
        // announced twice.
        AddUpgrade(SUpgrade(type, 1));
        return;
    }
    *stored = MakeUpgrade(type, AddSaturated(stored->Level, 1));
    OnUpgradeChanged.Invoke(*stored);
}

std::vector<SUpgrade> CPlayerDataUpgrades::GetUpgrades() const
{
    std::vector<SUpgrade> upgrades;
    upgrades.reserve(upgradeDb.Count());
    for (const auto& [type, upgrade] : upgradeDb)
        upgrades.push_back(upgrade);
    return upgrades;
}

CPlayerDataUpgradesSerialized CPlayerDataUpgrades::Serialize() const
{
    CPlayerDataUpgradesSerialized record;
    for (const auto& [type, upgrade] : upgradeDb)
        record.Upgrades.push_back({type, upgrade.Level});
    return record;
}

void CPlayerDataUpgrades::Deserialize(const CPlayerDataUpgradesSerialized& record)
{
    upgradeDb.Clear();
    for (const SUpgradeSerialized& stored : record.Upgrades)
    {
        // Tested here because AddUpgrade ignores a duplicate silently.
        if (upgradeDb.Contains(stored.Type))
            Platform::CLog::Warning(Platform::Format(
                "The save lists upgrade {0} twice; the second entry is skipped", EnumName(stored.Type)));
        else
            AddUpgrade(SUpgrade(stored.Type, stored.Level));
    }
}

SUpgrade CPlayerDataUpgrades::MakeUpgrade(EUpgrade type, int level) const
{
    // The lookup may give null; the upgrade then keeps its level but its Value is 0.
    return SUpgrade(type, level, data.Resources().Upgrades().GetConfig(type, false));
}
}  // namespace Pexora
