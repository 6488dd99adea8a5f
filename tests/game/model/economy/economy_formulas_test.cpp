/*
 * Checks the bare economy formulas with plain numbers, without player data or unit tables. Small
 * tables of cases fix the rounding direction and the limits of each formula, and calls with
 * INT_MAX show that results stop at a limit instead of wrapping around. The enemy count is also
 * compared with a slow loop that spends the budget unit by unit.
 */
#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

#include "game/model/economy/economy_formulas.h"

namespace
{
using Pexora::CEconomyFormulas;

TEST(EconomyFormulasTest, UnitPriceRisesByTenPerBoughtUnitAndTakesTheUpgradeOff)
{
    struct SCase
    {
        int boughtUnits;
        float upgrade;
        int expected;
    };
    const SCase cases[] = {
        {0, 0.0f, 10},  {1, 0.0f, 20}, {5, 0.1f, 54},  // ceil(0.9 x 60)
        {2, 0.25f, 23},                                // ceil(0.75 x 30)
        {0, 1.0f, 1},   {3, 1.5f, 1},                  // a full discount still costs a coin
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CEconomyFormulas::DiscountedUnitPrice(c.boughtUnits, c.upgrade), c.expected)
            << c.boughtUnits << " bought, upgrade " << c.upgrade;
    // 10 + 10 x INT_MAX does not fit an int, so the price stops at the highest one.
    EXPECT_EQ(CEconomyFormulas::UnitPrice(INT_MAX), INT_MAX);
}

TEST(EconomyFormulasTest, LevelRewardPaysAtLeastHalfAndTheUpgradeOnTop)
{
    struct SCase
    {
        int level;
        float completeness;
        float levelRewardUpgrade;
        int reward;
        int withUpgrade;
    };
    // The full reward is 50 per level: level 7 gives 350, and 0.7 of it is 245. The upgrade works
    // on that rounded reward and rounds down again, so 25 x 1.05 = 26.25 pays 26.
    const SCase cases[] = {
        {4, 0.2f, 0.0f, 100, 100},  // half of 200
        {4, 0.75f, 0.0f, 150, 150}, {4, 1.0f, 0.1f, 200, 220},
        {7, 0.7f, 0.15f, 245, 281},  // floor(1.15 x 245) = floor(281.75)
        {1, 0.5f, 0.05f, 25, 26},
    };
    for (const SCase& c : cases)
    {
        const int reward = CEconomyFormulas::LevelReward(c.level, c.completeness);
        EXPECT_EQ(reward, c.reward) << "level " << c.level << ", completeness " << c.completeness;
        EXPECT_EQ(CEconomyFormulas::WithUpgrade(reward, c.levelRewardUpgrade), c.withUpgrade);
    }
    EXPECT_EQ(CEconomyFormulas::LevelReward(INT_MAX, 1.0f), INT_MAX);
}

// The designers' rule step by step: spend half the price of each next unit until the budget is gone.
int EnemyUnitsByCounting(int level, int difficulty)
{
    // Adds up to 50 + 50 x difficulty x level². It is 64 bits wide because level 10000 at
    // difficulty 3 already needs about 15 billion.
    int64_t budget = 50;
    for (int i = 1; i <= level; ++i)
        budget += int64_t{difficulty} * level * 50;
    // The unit after n bought ones costs 10n + 10. The body runs before the test, so there is at
    // least one unit, and the one that uses up or overdraws the budget still counts: with 200,
    // eight units cost 180 and the ninth ends the loop.
    int n = 0;
    do
        budget -= (10 * n + 10) / 2;
    while (++n, budget > 0);
    return n;
}

TEST(EconomyFormulasTest, EnemyUnitsMatchTheBudgetSpentAtHalfPrice)
{
    EXPECT_EQ(CEconomyFormulas::EnemyUnits(0, 3), 4);  // 5 + 10 + 15 + 20 = 50
    // A negative level counts as level 0.
    EXPECT_EQ(CEconomyFormulas::EnemyUnits(-3, 3), 4);
    EXPECT_EQ(CEconomyFormulas::EnemyUnits(1, 3), 9);  // budget 200
    // Compares 2000 pairs exactly, so a rounding slip of one unit at a budget edge would show.
    for (int difficulty = 1; difficulty <= 5; ++difficulty)
        for (int level = 1; level <= 400; ++level)
            ASSERT_EQ(CEconomyFormulas::EnemyUnits(level, difficulty),
                      EnemyUnitsByCounting(level, difficulty))
                << "level " << level << ", difficulty " << difficulty;
}

TEST(EconomyFormulasTest, EnemyUnitsOfHighLevelsGrowInsteadOfWrappingAround)
{
    // 50 x 10000² x 3 is beyond 32 bits.
    EXPECT_EQ(CEconomyFormulas::EnemyUnits(10000, 3), EnemyUnitsByCounting(10000, 3));
    const int highest = CEconomyFormulas::EnemyUnits(INT_MAX, INT_MAX);
    EXPECT_GT(highest, CEconomyFormulas::EnemyUnits(10000, 3));
    EXPECT_EQ(CEconomyFormulas::EnemyUnits(INT_MAX - 1, INT_MAX), highest);  // the budget saturates
}

TEST(EconomyFormulasTest, DefeatsInARowWeakenEnemiesDownToHalf)
{
    struct SCase
    {
        int value;
        int defeatSeries;
        int expected;
    };
    // Each defeat takes a tenth and the result rounds down: 33 x 0.7 = 23.1 gives 23, 33 x 0.6 =
    // 19.8 gives 19. From five defeats on it stays at half, 16.5 cut to 16.
    const SCase cases[] = {{33, 0, 33}, {33, 3, 23}, {33, 4, 19}, {33, 5, 16}, {33, 9, 16}, {100, 1, 90}};
    for (const SCase& c : cases)
        EXPECT_EQ(CEconomyFormulas::FacilitatedEnemyValue(c.value, 0.1f, c.defeatSeries), c.expected)
            << c.defeatSeries << " defeats";
    EXPECT_EQ(CEconomyFormulas::FacilitatedEnemyValue(33, 0.0f, 9), 33);
}

TEST(EconomyFormulasTest, BossWeaknessNeverLeavesAPositiveValueAtZero)
{
    struct SCase
    {
        int value;
        float weakness;
        int expected;
    };
    // Rounds up, so 101 x 0.5 = 50.5 gives 51. A weakness of 1 or more leaves 1, while a value
    // that was 0 before stays 0.
    const SCase cases[] = {{100, 0.0f, 100}, {100, 0.25f, 75}, {101, 0.5f, 51},
                           {100, 1.0f, 1},   {100, 1.5f, 1},   {0, 0.5f, 0}};
    for (const SCase& c : cases)
        EXPECT_EQ(CEconomyFormulas::WeakenedBossValue(c.value, c.weakness), c.expected)
            << c.value << " weakened by " << c.weakness;
}

TEST(EconomyFormulasTest, UpgradeAddsItsShare)
{
    EXPECT_EQ(CEconomyFormulas::WithUpgrade(101, 0.25f), 126);
    EXPECT_EQ(CEconomyFormulas::WithUpgrade(101, 0.0f), 101);
}

TEST(EconomyFormulasTest, MergeRankIsTheBiggestUnitThatFits)
{
    struct SCase
    {
        int64_t units;
        int rank;
    };
    // Rank r takes 2^(r-1) units: 4 units make rank 3, 5 still do, and 8 reach rank 4. Rank 20 is
    // the top, so 2^40 units give no more than 2^19. The 1 is widened before the shift by 40,
    // which an int could not hold.
    const SCase cases[] = {{1, 1}, {4, 3}, {5, 3}, {8, 4}, {9, 4}, {1 << 19, 20}, {int64_t{1} << 40, 20}};
    for (const SCase& c : cases)
        EXPECT_EQ(CEconomyFormulas::MergeRank(c.units), c.rank) << c.units << " units";
}
}  // namespace
