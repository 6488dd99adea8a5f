#pragma once

#include "game/model/config/config_ids.h"
#include "game/model/config/config_unit.h"
#include "game/model/config/currency.h"
#include "game/model/config/resource_managers.h"
#include "game/model/player_data/player_data_enums.h"

namespace Pexora
{
class CPlayerDataManager;

// Every number of the game's economy: unit prices, battle rewards, the enemy budget and the battle
// statistics of units and bosses. Reads the player data, changes nothing.
class CEconomyController
{
public:
    static constexpr int kDefaultGameDifficulty = 3;
    static constexpr int kDefaultRoundDefeatFacilitation = 10;  // percent per defeat in a row

    // The remote GameDifficulty and RoundDefeatFacilitation values, read once by the start-up; both
    // tables must outlive the controller.
    CEconomyController(const CPlayerDataManager& playerDataManager, const CResourceManagerUnit& units,
                       int remoteGameDifficulty = kDefaultGameDifficulty,
                       int remoteRoundDefeatFacilitation = kDefaultRoundDefeatFacilitation);

    int GameDifficulty() const { return gameDifficulty; }
    float RoundFacilitation() const { return roundFacilitation; }

    // The next rank-1 unit of Melee or Range in coins; any other type is logged and costs the empty
    // currency, which nothing can pay.
    SCurrency ComputeUnitPrice(EUnitType type) const;
    // The coins of a battle at the current level; at completeness 1 the unit of every coin reward.
    SCurrency ComputeLevelReward(float levelCompleteness) const;
    // The level reward with the player's LevelReward upgrade on top, as the end of a battle pays it.
    SCurrency ComputeBattleReward(float levelCompleteness) const;
    // How many rank-1 units the enemy's random line-up of the level is worth.
    int ComputeEnemyUnits(int level) const;
    // A unit's health or attack in battle: the player's upgrades, or the enemy's weakening after
    // defeats in a row; bosses take their strength from the level.
    SStatistic ComputeUnitStatistic(EUnit unit, EStatistic type, ETeam team) const;
    // Up to level 10 the boss's own values; later as strong as the biggest melee units the level's
    // budget merges into, less the player's BossWeakness upgrade for an enemy boss.
    SStatistic ComputeBossStatistic(EUnit unit, EStatistic type, ETeam team) const;
    // The UnitHealth or UnitDamage upgrade on a health or attack value; other statistics unchanged.
    SStatistic AddUpgrades(SStatistic statistic) const;

    static int EvaluateUnitPrice(int boughtUnits);
    static int EvaluateLevelReward(int level, float completeness);

    const CConfigUnit* GetConfigUnit(EUnit unit) const;
    const CConfigUnit* GetConfigUnit(EUnitType type, EUnitRank rank) const;

private:
    static constexpr int kLastLevelWithOwnBossValues = 10;

    float UpgradeValue(EUpgrade type) const;
    // The statistic summed over the melee units that the level's budget merges into.
    int64_t MergedMeleeStatistic(int level, EStatistic type) const;

    const CPlayerDataManager& playerDataManager;
    const CResourceManagerUnit& units;
    int gameDifficulty;
    float roundFacilitation;
};
}  // namespace Pexora
