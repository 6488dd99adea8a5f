/*
 * Turns the player's progress, upgrades and unit configs into prices, rewards and battle
 * statistics. Each call fetches the player data again and keeps no result, so a changed level or
 * upgrade shows in the next call. The arithmetic sits in CEconomyFormulas; the code here picks the
 * inputs and the order in which modifiers apply. For a statistic, the unit's config or the boss
 * rule gives the base value, and the team then decides which modifier follows.
 */
#include "game/model/economy/economy_controller.h"

#include "engine/foundation/core/math.h"
#include "game/model/economy/economy_formulas.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Pexora
{
namespace
{
using VelmoEngine::CMath;

constexpr float kPercent = 0.01f;
}  // namespace

// The clamps keep the difficulty at 1 or more and the facilitation at 0 or more, so a negative
// remote value cannot make enemies stronger with each defeat. A remote facilitation of 25 becomes
// a share of 0.25.
CEconomyController::CEconomyController(const CPlayerDataManager& playerDataManager,
                                       const CResourceManagerUnit& units, int remoteGameDifficulty,
                                       int remoteRoundDefeatFacilitation)
    : playerDataManager(playerDataManager),
      units(units),
      gameDifficulty(CMath::Max(1, remoteGameDifficulty)),
      roundFacilitation(CMath::Max(0.0f, static_cast<float>(remoteRoundDefeatFacilitation) * kPercent))
{
}

// Melee and Range count their purchases separately, so buying one kind leaves the other's price
// alone. With 3 melee units bought the base price is 40, and a UnitPrice upgrade of 0.25 brings it
// to 30.
SCurrency CEconomyController::ComputeUnitPrice(EUnitType type) const
{
    const CPlayerDataProgress& progress = playerDataManager.Progress();
    int boughtUnits = 0;
    switch (type)
    {
        case EUnitType::Melee:
            boughtUnits = progress.BoughtUnitsMelee();
            break;
        case EUnitType::Range:
            boughtUnits = progress.BoughtUnitsRange();
            break;
        default:
            Platform::CLog::Error(Platform::Format("No unit price for type {0}", EnumName(type)));
            return SCurrency{};
    }
    return SCurrency{ECurrency::SoftCurrency,
                     CEconomyFormulas::DiscountedUnitPrice(boughtUnits, UpgradeValue(EUpgrade::UnitPrice))};
}

SCurrency CEconomyController::ComputeLevelReward(float levelCompleteness) const
{
    return SCurrency{ECurrency::SoftCurrency,
                     CEconomyFormulas::LevelReward(playerDataManager.Progress().Level(), levelCompleteness)};
}

// Coins are rounded down twice, in the level reward and again after the upgrade: level 3 at
// completeness 0.5 gives 75, and an upgrade of 0.25 turns that into 93, from 93.75.
SCurrency CEconomyController::ComputeBattleReward(float levelCompleteness) const
{
    SCurrency reward = ComputeLevelReward(levelCompleteness);
    reward.Value = CEconomyFormulas::WithUpgrade(reward.Value, UpgradeValue(EUpgrade::LevelReward));
    return reward;
}

int CEconomyController::ComputeEnemyUnits(int level) const
{
    return CEconomyFormulas::EnemyUnits(level, gameDifficulty);
}

SStatistic CEconomyController::ComputeUnitStatistic(EUnit unit, EStatistic type, ETeam team) const
{
    const CConfigUnit* config = GetConfigUnit(unit);
    if (config == nullptr)
        return SStatistic{type, 0};
    // An enemy boss above level 10 is reduced twice: ComputeBossStatistic has already taken off
    // BossWeakness when the Enemy case below applies the defeat series.
    const SStatistic statistic = config->Type() == EUnitType::Boss ? ComputeBossStatistic(unit, type, team)
                                                                   : config->GetStatistic(type);
    switch (team)
    {
        case ETeam::Player:
            return AddUpgrades(statistic);
        case ETeam::Enemy:
            return SStatistic{statistic.Type, CEconomyFormulas::FacilitatedEnemyValue(
                                                  statistic.Value, roundFacilitation,
                                                  playerDataManager.Progress().DefeatSeries())};
        default:
            return statistic;
    }
}

SStatistic CEconomyController::ComputeBossStatistic(EUnit unit, EStatistic type, ETeam team) const
{
    const int level = playerDataManager.Progress().Level();
    // Up to this level the config value is returned as it is, without BossWeakness even for an
    // enemy boss.
    if (level <= kLastLevelWithOwnBossValues)
    {
        const CConfigUnit* config = GetConfigUnit(unit);
        return config != nullptr ? config->GetStatistic(type) : SStatistic{type, 0};
    }
    const auto merged = static_cast<float>(MergedMeleeStatistic(level, type));
    // Stays 0 for a statistic other than health or attack, and WeakenedBossValue passes that 0
    // through. A merged attack of 400 becomes 300.
    int value = 0;
    if (type == EStatistic::Health)
        value = CMath::FloorToInt(merged * CEconomyFormulas::kBossHealthFactor);
    else if (type == EStatistic::Attack)
        value = CMath::FloorToInt(merged * CEconomyFormulas::kBossAttackFactor);
    if (team == ETeam::Enemy)
        value = CEconomyFormulas::WeakenedBossValue(value, UpgradeValue(EUpgrade::BossWeakness));
    return SStatistic{type, value};
}

SStatistic CEconomyController::AddUpgrades(SStatistic statistic) const
{
    EUpgrade upgrade = EUpgrade::None;
    if (statistic.Type == EStatistic::Health)
        upgrade = EUpgrade::UnitHealth;
    else if (statistic.Type == EStatistic::Attack)
        upgrade = EUpgrade::UnitDamage;
    else
        return statistic;
    return SStatistic{statistic.Type, CEconomyFormulas::WithUpgrade(statistic.Value, UpgradeValue(upgrade))};
}

// The price before any UnitPrice upgrade, available without a controller.
int CEconomyController::EvaluateUnitPrice(int boughtUnits)
{
    return CEconomyFormulas::UnitPrice(boughtUnits);
}

int CEconomyController::EvaluateLevelReward(int level, float completeness)
{
    return CEconomyFormulas::LevelReward(level, completeness);
}

const CConfigUnit* CEconomyController::GetConfigUnit(EUnit unit) const
{
    return units.GetConfig(unit);
}

// Logs a missing config, unlike the overload by unit; the caller still has to handle the null.
const CConfigUnit* CEconomyController::GetConfigUnit(EUnitType type, EUnitRank rank) const
{
    const CConfigUnit* config = units.GetConfig(type, rank);
    if (config == nullptr)
        Platform::CLog::Error(
            Platform::Format("Config of {0} {1} is not present", EnumName(type), EnumName(rank)));
    return config;
}

float CEconomyController::UpgradeValue(EUpgrade type) const
{
    return playerDataManager.Upgrades().GetUpgrade(type).Value();
}

// Splits the budget greedily, largest rank first: the 85 units of level 11 at difficulty 3 become
// ranks 7, 5 and 3, worth 64, 16 and 4 units, and the last 1 is left out.
int64_t CEconomyController::MergedMeleeStatistic(int level, EStatistic type) const
{
    int64_t remaining = ComputeEnemyUnits(level);
    int64_t sum = 0;
    while (remaining > CEconomyFormulas::kLowEnemyUnits)
    {
        const int rank = CEconomyFormulas::MergeRank(remaining);
        const CConfigUnit* config = GetConfigUnit(EUnitType::Melee, static_cast<EUnitRank>(rank));
        // Keeps the sum so far. Skipping the rank instead would leave remaining unchanged and the
        // loop would never end.
        if (config == nullptr)
            break;
        sum += config->GetStatistic(type).Value;
        // A unit of rank r stands for 2^(r-1) rank-1 units. While more than 4 remain the rank is
        // at least 3, so each pass removes at least 4.
        remaining -= int64_t{1} << (rank - 1);
    }
    return sum;
}
}  // namespace Pexora
