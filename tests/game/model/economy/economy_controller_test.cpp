/*
 * Checks the economy controller over the shipped unit tables and a new player's data: prices,
 * rewards, enemy counts and the strength of units and bosses. The tests change level, purchases,
 * defeats and upgrades in the player data and ask the controller for the result. It reads that
 * data at the time of the call, so a controller built earlier sees later changes. Values go
 * through several steps, such as merged units, boss factor, weakness and defeat facilitation, and
 * each rounds to a whole number, so the order of the steps shows in the expected figures.
 */
#include <gtest/gtest.h>

#include "game/model/economy/economy_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/player_data/save_handler_pexora.h"
#include "tests/common/log_capture.h"
#include "tests/game/model/player_data/player_data_fixture.h"

namespace
{
using namespace Pexora;

// A new player over the shipped tables (units as designed: Melee_01 has health 100 and attack 20).
class EconomyControllerTest : public ::testing::Test
{
protected:
    // The facilitation is given in percent, so the default 10 means that enemies lose a tenth for
    // each defeat in a row.
    CEconomyController Economy(int remoteDifficulty = 3, int remoteFacilitation = 10) const
    {
        return CEconomyController(playerData, resources.Units(), remoteDifficulty, remoteFacilitation);
    }
    CPlayerDataProgress& Progress() { return playerData.Progress(); }
    // Raises the level step by step from where it stands, so the result equals the given level
    // just for an upgrade that is still at zero.
    void SetUpgradeLevel(EUpgrade type, int level)
    {
        for (int i = 0; i < level; ++i)
            playerData.Upgrades().IncreaseLevel(type);
    }

    // Must stay ahead of playerData, which is built from it and from saveHandler.
    const CResources& resources = PexoraTest::ShippedResources();
    CSaveHandlerPexora saveHandler;
    CPlayerDataManager playerData{saveHandler, resources};
};

TEST_F(EconomyControllerTest, RemoteValuesAreKeptInRange)
{
    struct SCase
    {
        int remoteDifficulty;
        int remoteFacilitation;
        int difficulty;
        float facilitation;
    };
    // A difficulty below 1 becomes 1 and a negative percentage becomes 0; larger values pass
    // unchanged, so 25 gives 0.25.
    const SCase cases[] = {{3, 10, 3, 0.1f}, {0, -5, 1, 0.0f}, {-4, 0, 1, 0.0f}, {7, 25, 7, 0.25f}};
    for (const SCase& c : cases)
    {
        const CEconomyController economy = Economy(c.remoteDifficulty, c.remoteFacilitation);
        EXPECT_EQ(economy.GameDifficulty(), c.difficulty);
        EXPECT_FLOAT_EQ(economy.RoundFacilitation(), c.facilitation);
    }
    // Five units at half price cost 5 + 10 + 15 + 20 + 25 = 75, and the sixth, at 30, uses up the
    // budget.
    EXPECT_EQ(Economy(0).ComputeEnemyUnits(1), 6);  // budget 100 at difficulty 1
}

TEST_F(EconomyControllerTest, UnitPriceFollowsTheBoughtUnitsOfTheTypeAndTheUpgrade)
{
    const CEconomyController economy = Economy();
    EXPECT_EQ(economy.ComputeUnitPrice(EUnitType::Melee), (SCurrency{ECurrency::SoftCurrency, 10}));
    // The purchase is made after the controller was built and still raises the next price. The
    // count is kept per type, so the Range price stays at 10.
    Progress().BuyUnit(EUnitType::Melee);
    EXPECT_EQ(economy.ComputeUnitPrice(EUnitType::Melee).Value, 20);
    EXPECT_EQ(economy.ComputeUnitPrice(EUnitType::Range).Value, 10);

    SetUpgradeLevel(EUpgrade::UnitPrice, 5);  // 10 %
    // Replaces the count of 1 left by the purchase above. The price before the discount is 10 + 10
    // x 5 = 60.
    Progress().SetBoughtUnitsMelee(5);
    Progress().SetBoughtUnitsRange(2);
    EXPECT_EQ(economy.ComputeUnitPrice(EUnitType::Melee).Value, 54);  // ceil(0.9 x 60)
    EXPECT_EQ(economy.ComputeUnitPrice(EUnitType::Range).Value, 27);  // ceil(0.9 x 30)
}

TEST_F(EconomyControllerTest, UnitPriceOfAnotherTypeIsTheEmptyCurrency)
{
    PexoraTest::CLogCapture log;
    // A type without a price does not stop the caller: it gets an empty currency, and the log
    // names the type.
    EXPECT_EQ(Economy().ComputeUnitPrice(EUnitType::Boss), SCurrency{});
    EXPECT_EQ(log.Count("No unit price for type Boss"), 1u);
}

TEST_F(EconomyControllerTest, LevelRewardAndBattleRewardWithTheLevelRewardUpgrade)
{
    const CEconomyController economy = Economy();
    Progress().SetLevel(4);
    // Level 4 is worth 4 x 50 = 200 in full. A completeness of 0.2 is below the guaranteed half,
    // so it pays 100.
    EXPECT_EQ(economy.ComputeLevelReward(0.2f), (SCurrency{ECurrency::SoftCurrency, 100}));
    EXPECT_EQ(economy.ComputeLevelReward(0.75f).Value, 150);
    EXPECT_EQ(economy.ComputeLevelReward(1.0f).Value, 200);
    EXPECT_EQ(economy.ComputeBattleReward(0.75f).Value, 150);

    SetUpgradeLevel(EUpgrade::LevelReward, 2);                // 10 %
    EXPECT_EQ(economy.ComputeLevelReward(0.75f).Value, 150);  // the plain level reward stays
    EXPECT_EQ(economy.ComputeBattleReward(0.75f), (SCurrency{ECurrency::SoftCurrency, 165}));
    // The guaranteed half comes first and the upgrade after it: 100 x 1.1 = 110.
    EXPECT_EQ(economy.ComputeBattleReward(0.2f).Value, 110);
}

TEST_F(EconomyControllerTest, EnemyUnitsOfALevel)
{
    const CEconomyController economy = Economy();
    EXPECT_EQ(economy.ComputeEnemyUnits(0), 4);
    // The budget is 50 + 3 x 50 = 200. Eight units take 180 of it and the ninth goes past the end,
    // so nine are counted.
    EXPECT_EQ(economy.ComputeEnemyUnits(1), 9);
    EXPECT_EQ(economy.ComputeEnemyUnits(11), 85);  // budget 18200
}

TEST_F(EconomyControllerTest, UnitStatisticPerTeam)
{
    SetUpgradeLevel(EUpgrade::UnitHealth, 5);  // 25 %
    SetUpgradeLevel(EUpgrade::UnitDamage, 4);  // 20 %
    // Three defeats leave enemies 0.7 of their values. The player's units get the upgrades
    // instead, and the team None gets neither.
    Progress().SetDefeatSeries(3);
    const CEconomyController economy = Economy();
    struct SCase
    {
        EUnit unit;
        EStatistic type;
        ETeam team;
        int expected;
    };
    const SCase cases[] = {
        {EUnit::Melee_01, EStatistic::Health, ETeam::Player, 125},
        {EUnit::Melee_01, EStatistic::Attack, ETeam::Player, 24},
        {EUnit::Melee_02, EStatistic::Attack, ETeam::Enemy, 23},  // floor(0.7 x 34), no upgrade
        {EUnit::Melee_01, EStatistic::Health, ETeam::Enemy, 70},
        {EUnit::Melee_01, EStatistic::Health, ETeam::None, 100},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(economy.ComputeUnitStatistic(c.unit, c.type, c.team), (SStatistic{c.type, c.expected}))
            << EnumName(c.unit) << " " << EnumName(c.type) << " " << EnumName(c.team);

    // Seven defeats would leave 0.3, but the cut stops at 0.5.
    Progress().SetDefeatSeries(7);  // never below half
    EXPECT_EQ(economy.ComputeUnitStatistic(EUnit::Melee_01, EStatistic::Health, ETeam::Enemy).Value, 50);
}

TEST_F(EconomyControllerTest, UnknownUnitIsLoggedAndHasNoStrength)
{
    PexoraTest::CLogCapture log;
    EXPECT_EQ(Economy().ComputeUnitStatistic(EUnit::None, EStatistic::Health, ETeam::Enemy),
              (SStatistic{EStatistic::Health, 0}));
    EXPECT_EQ(log.Count("Config with None is not present"), 1u);
}

TEST_F(EconomyControllerTest, BossKeepsItsOwnValuesUpToLevelTen)
{
    // A weakness that would cut the values from level 11 on; at level 10 it has no effect yet.
    SetUpgradeLevel(EUpgrade::BossWeakness, 10);
    Progress().SetLevel(10);
    const CEconomyController economy = Economy();
    // Boss_01_Spider as designed: health 2500, attack 190.
    EXPECT_EQ(economy.ComputeBossStatistic(EUnit::Boss_01_Spider, EStatistic::Health, ETeam::Enemy).Value,
              2500);
    EXPECT_EQ(economy.ComputeUnitStatistic(EUnit::Boss_01_Spider, EStatistic::Attack, ETeam::Enemy).Value,
              190);
}

TEST_F(EconomyControllerTest, BossFromLevelElevenIsTheMergedMeleeUnitsOfTheBudget)
{
    // 85 enemy units merge into ranks 7, 5 and 3 (64 + 16 + 4) with one left:
    // health 2872 + 938 + 306 = 4116, attack 483 + 167 + 58 = 708.
    Progress().SetLevel(11);
    const CEconomyController economy = Economy();
    struct SCase
    {
        EStatistic type;
        ETeam team;
        int expected;
    };
    const SCase withoutWeakness[] = {{EStatistic::Health, ETeam::Enemy, 5556},  // floor(4116 x 1.35)
                                     {EStatistic::Attack, ETeam::Enemy, 531},   // floor(708 x 0.75)
                                     {EStatistic::Health, ETeam::Player, 5556},
                                     {EStatistic::None, ETeam::Enemy, 0}};
    for (const SCase& c : withoutWeakness)
        EXPECT_EQ(economy.ComputeBossStatistic(EUnit::Boss_01_Spider, c.type, c.team),
                  (SStatistic{c.type, c.expected}))
            << EnumName(c.type) << " " << EnumName(c.team);

    SetUpgradeLevel(EUpgrade::BossWeakness, 10);  // 30 %, only against the enemy
    // The weakness rounds up, unlike the factor before it: 5556 x 0.7 = 3889.2 gives 3890, and for
    // the attack 531 x 0.7 = 371.7 gives 372.
    EXPECT_EQ(economy.ComputeBossStatistic(EUnit::Boss_01_Spider, EStatistic::Health, ETeam::Enemy).Value,
              3890);
    EXPECT_EQ(economy.ComputeBossStatistic(EUnit::Boss_01_Spider, EStatistic::Attack, ETeam::Enemy).Value,
              372);
    EXPECT_EQ(economy.ComputeBossStatistic(EUnit::Boss_01_Spider, EStatistic::Health, ETeam::Player).Value,
              5556);

    // In battle the defeat facilitation comes on top: floor(0.8 x 3890).
    Progress().SetDefeatSeries(2);
    EXPECT_EQ(economy.ComputeUnitStatistic(EUnit::Boss_01_Spider, EStatistic::Health, ETeam::Enemy).Value,
              3112);
}

TEST_F(EconomyControllerTest, BossOfAHighLevelStaysStrong)
{
    // 50 x 1000000² x 3 coins of enemies are far past 32 bits: 7745967 units, of which 14 steps take the
    // top rank (2^19 units each, health 4146894 as designed).
    Progress().SetLevel(1000000);
    const CEconomyController economy = Economy();
    EXPECT_EQ(economy.ComputeEnemyUnits(1000000), 7745967);
    const int health =
        economy.ComputeBossStatistic(EUnit::Boss_10_Dragon, EStatistic::Health, ETeam::Enemy).Value;
    // A lower bound, as the units left over after the fourteen top-rank ones merge into smaller
    // ranks and add their own health.
    EXPECT_GE(health, static_cast<int>(1.35 * 14 * 4146894));
    Progress().SetLevel(1000);
    // A much lower level must give a weaker boss, which would fail if both values had run into the
    // same upper limit.
    EXPECT_LT(economy.ComputeBossStatistic(EUnit::Boss_10_Dragon, EStatistic::Health, ETeam::Enemy).Value,
              health);
}
}  // namespace
