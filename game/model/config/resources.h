/*
 * Keeps the loaded designer data and gives read access to it. Init fills configDb and features
 * through the loader, then the tables take pointers to the records, and the accessors serve tables
 * and features from then on. Before Init the tables are empty, so a lookup finds nothing. The
 * accessors' references point into this object and must not be kept longer than it lives. A new
 * table needs a member, an accessor and its place in Init's chain.
 */
#pragma once

#include "game/model/config/config_data.h"
#include "game/model/config/config_data_loader.h"
#include "game/model/config/config_load_result.h"
#include "game/model/config/feature_configs.h"
#include "game/model/config/resource_managers.h"
#include "platform/object/component.h"

namespace Pexora
{
// Every designer table and feature config of the game, filled once at start-up and read-only after.
class CResources : public Platform::CComponent
{
public:
    // Loads the designer data from the resources folder (or through the given loader) and fills the
    // tables in their fixed order. Anything but Ok means the game cannot start.
    SConfigLoadResult Init();
    // A failed call may leave some tables filled, so the returned result, not the state of the
    // tables, tells whether the data can be used.
    SConfigLoadResult Init(const CConfigDataLoader& loader);

    const CResourceManagerScene& Scenes() const { return scenes; }
    const CResourceManagerGameSystem& GameSystems() const { return gameSystems; }
    const CResourceManagerCurrency& Currencies() const { return currencies; }
    // Arenas and Worlds are both keyed by EArena, but Arenas can also be asked by player level.
    const CResourceManagerArena& Arenas() const { return arenas; }
    const CResourceManagerUnit& Units() const { return units; }
    const CResourceManagerStatistic& Statistics() const { return statistics; }
    const CResourceManagerParticleSystem& ParticleSystems() const { return particleSystems; }
    const CResourceManagerUnitType& UnitTypes() const { return unitTypes; }
    const CResourceManagerAudioClips& AudioClips() const { return audioClips; }
    const CResourceManagerProjectile& Projectiles() const { return projectiles; }
    const CResourceManagerArenaWheel& ArenaWheels() const { return arenaWheels; }
    const CResourceManagerReward& Rewards() const { return rewards; }
    // A lookup by level needs an exact match here: a boss at level 10 is not returned for 11,
    // while an arena unlocked at 10 still counts at 11.
    const CResourceManagerBoss& Bosses() const { return bosses; }
    const CResourceManagerLevel& Levels() const { return levels; }
    const CResourceManagerWorld& Worlds() const { return worlds; }
    const CResourceManagerUpgrade& Upgrades() const { return upgrades; }
    const CResourceManagerChallenge& DailyChallenges() const { return dailyChallenges; }
    const CResourceManagerDailyReward& DailyRewards() const { return dailyRewards; }

    // Feature configs are single objects held by value in features, so there is no id to look up
    // and no null to handle.
    const CConfigRateUs& RateUsCfg() const { return features.RateUs; }
    const CConfigEarnExtraUnits& EarnExtraUnits() const { return features.EarnExtraUnits; }
    const CConfigBonusIncome& BonusIncome() const { return features.BonusIncome; }
    const CConfigAntForFree& AntForFree() const { return features.AntForFree; }
    const CConfigSupportPack& SupportPack() const { return features.SupportPack; }
    const CConfigNewLocation& NewLocation() const { return features.NewLocation; }
    const CConfigLevelProgression& LevelProgression() const { return features.LevelProgression; }
    const CConfigShop& Shop() const { return features.Shop; }
    const CConfigTreasureHunt& TreasureHunt() const { return features.TreasureHunt; }

private:
    // The body is in resources.cpp, so a use from another source file would not link. Callers name
    // TConfig because it cannot be deduced from the table.
    template <typename TConfig, typename TTable>
    bool InitTable(TTable& table);

    // Declared before the tables, so it is destroyed after them and outlasts the record pointers
    // they hold.
    CConfigData configDb;
    SFeatureConfigs features;

    CResourceManagerScene scenes;
    CResourceManagerGameSystem gameSystems;
    CResourceManagerCurrency currencies;
    CResourceManagerArena arenas;
    CResourceManagerUnit units;
    CResourceManagerStatistic statistics;
    CResourceManagerParticleSystem particleSystems;
    CResourceManagerUnitType unitTypes;
    CResourceManagerAudioClips audioClips;
    CResourceManagerProjectile projectiles;
    CResourceManagerArenaWheel arenaWheels;
    CResourceManagerReward rewards;
    CResourceManagerBoss bosses;
    CResourceManagerLevel levels;
    CResourceManagerWorld worlds;
    CResourceManagerUpgrade upgrades;
    CResourceManagerChallenge dailyChallenges;
    CResourceManagerDailyReward dailyRewards;
};
}  // namespace Pexora
