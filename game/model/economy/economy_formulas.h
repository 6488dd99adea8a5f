#pragma once

#include <cstdint>

namespace Pexora
{
// The economy's number rules on plain values, without the player data. Products are formed in
// single-precision floats from integer operands, as the designers tuned them; integer products that a
// long game can push past 32 bits are formed in 64 bits, and results saturate at the int range.
class CEconomyFormulas
{
public:
    static constexpr int kUnitPriceStep = 10;        // coins added per unit of the kind already bought
    static constexpr int kLevelRewardPerLevel = 50;  // coins per player level
    static constexpr float kMinimumCompleteness = 0.5f;
    static constexpr int64_t kBaseEnemyBudget = 50;  // coins of enemies below level 1
    static constexpr float kMinimumFacilitationFactor = 0.5f;
    static constexpr int kLowEnemyUnits = 4;  // a boss stops summing merged units at this many
    static constexpr int kHighestMergeRank = 20;
    static constexpr float kBossHealthFactor = 1.35f;
    static constexpr float kBossAttackFactor = 0.75f;

    // 10 × boughtUnits + 10. [Limit: boughtUnits >= 0]
    static int UnitPrice(int boughtUnits);
    // The price with the UnitPrice upgrade's share taken off; never below 1 coin, so even a full
    // discount never hands out units for free.
    static int DiscountedUnitPrice(int boughtUnits, float priceUpgrade);
    // floor(max(completeness, 0.5) × level × 50).
    static int LevelReward(int level, float completeness);
    // floor((1 + upgrade) × value): an upgrade share added on top of a value.
    static int WithUpgrade(int value, float upgrade);
    // How many rank-1 units an enemy budget of 50 + 50 × level² × difficulty buys at half price
    // (5, 10, 15, ... coins); 4 for a level of 0 or below.
    static int EnemyUnits(int level, int difficulty);
    // floor(max(0.5, 1 - facilitation × defeatSeries) × value): enemies weaken after each defeat in a
    // row, down to half.
    static int FacilitatedEnemyValue(int value, float facilitation, int defeatSeries);
    // ceil((1 - weakness) × value), never below 1 for a positive value: a full weakness upgrade leaves
    // the boss beatable, not dead or healing on arrival.
    static int WeakenedBossValue(int value, float weakness);
    // The largest merge rank whose unit fits into enemyUnits rank-1 units: floor(log2(n)) + 1, at most
    // 20. [Limit: enemyUnits >= 1]
    static int MergeRank(int64_t enemyUnits);
};
}  // namespace Pexora
