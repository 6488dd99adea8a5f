/*
 * Loads the designer data into configDb and features, then hands each record type to the table
 * that serves it. The tables are filled after the load has succeeded and configDb has been
 * activated and initialised. The first failure ends the work, and its result goes back to the
 * caller.
 */
#include "game/model/config/resources.h"

#include "platform/core/log.h"
#include "platform/core/type_name.h"

namespace Pexora
{
SConfigLoadResult CResources::Init()
{
    return Init(CConfigDataLoader{});
}

SConfigLoadResult CResources::Init(const CConfigDataLoader& loader)
{
    const SConfigLoadResult loaded = loader.Load(configDb, features);
    if (!loaded.IsOk())
        return loaded;
    configDb.OnActivate();
    configDb.Init();
    // The chain stops at the first table that fails: if units fails, scenes to arenas are already
    // filled and statistics onward are not touched.
    const bool filled =
        InitTable<CConfigScene>(scenes) && InitTable<CConfigGameSystem>(gameSystems) &&
        InitTable<CConfigCurrency>(currencies) && InitTable<CConfigArena>(arenas) &&
        InitTable<CConfigUnit>(units) && InitTable<CConfigStatistic>(statistics) &&
        InitTable<CConfigParticleSystem>(particleSystems) && InitTable<CConfigUnitType>(unitTypes) &&
        InitTable<CConfigAudioClip>(audioClips) && InitTable<CConfigProjectile>(projectiles) &&
        InitTable<CConfigArenaWheel>(arenaWheels) && InitTable<CConfigReward>(rewards) &&
        InitTable<CConfigBoss>(bosses) && InitTable<CConfigLevel>(levels) &&
        InitTable<CConfigWorld>(worlds) && InitTable<CConfigUpgrade>(upgrades) &&
        InitTable<CConfigDailyChallenge>(dailyChallenges) && InitTable<CConfigDailyReward>(dailyRewards);
    if (!filled)
        return SConfigLoadResult{EConfigLoadResult::InvalidData,
                                 "A config table could not be filled; see the log"};
    return loaded;
}

template <typename TConfig, typename TTable>
bool CResources::InitTable(TTable& table)
{
    const auto records = configDb.GetConfigs<TConfig>();
    if (!records)
        return false;
    // Pointers alone are gathered here, so the table refers to the same config objects that
    // configDb handed out.
    return table.Init(std::vector<const TConfig*>(records->begin(), records->end()));
}
}  // namespace Pexora
