/*
 * Exercises the units, upgrades and store parts of the player data against the shipped tables,
 * through one CPlayerData built anew for each test. Tests change a part through its own methods,
 * then check three outputs: the stored lists, the events raised to keyed listeners and the lines
 * written to the log. Units are stored under a key made of board cell and inventory slot, and most
 * placement rules follow from that key being unique. Loading goes through Deserialize, which
 * repairs or drops bad entries one at a time and keeps the rest.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/common/log_capture.h"
#include "tests/game/model/player_data/player_data_fixture.h"

namespace
{
using namespace Pexora;

// The tooltip hook is set before MakeData passes hooks to the new player data, so the keys that
// CanAddUnit shows end up in tooltips. The base SetUp runs first because it installs the clock and
// the device values.
class PlayerDataUnitsTest : public PexoraTest::CPlayerDataTest
{
protected:
    void SetUp() override
    {
        CPlayerDataTest::SetUp();
        hooks.ShowTooltip = [this](std::string_view key) { tooltips.emplace_back(key); };
        data = MakeData();
    }

    CPlayerDataUnits& Units() { return data->Units(); }
    // ASSERT_TRUE leaves just this helper when it fails; the calling test goes on with a
    // part-filled board.
    void FillBoard()
    {
        for (int i = 0; i < CPlayerDataUnits::kBoardCapacity; ++i)
            ASSERT_TRUE(Units().AddUnit(EUnit::Melee_01));
    }

    std::unique_ptr<CPlayerData> data;
    std::vector<std::string> tooltips;
};

TEST_F(PlayerDataUnitsTest, NewUnitsFillTheBoardColumnByColumnThenTheInventory)
{
    // Two cells of column 0 are taken by hand, so the search must find (0, 2) next. A column has
    // three player rows, which is why the unit after that lands on (1, 0).
    Units().AddUnit(SUnit(EUnit::Melee_01, ETeam::Player, {0, 0}));
    Units().AddUnit(SUnit(EUnit::Melee_01, ETeam::Player, {0, 1}));
    ASSERT_TRUE(Units().AddUnit(EUnit::Melee_02));
    EXPECT_EQ(Units().GetUnits().back(), SUnit(EUnit::Melee_02, ETeam::Player, {0, 2}));
    ASSERT_TRUE(Units().AddUnit(EUnit::Melee_02));
    EXPECT_EQ(Units().GetUnits().back().Position, Vector2Int(1, 0));

    // Four units stand on the board here; eight more make twelve, and the next one has to go to
    // the inventory. Its board position is then (0, 0), and the slot alone says where it is.
    for (int i = 0; i < 8; ++i)
        Units().AddUnit(EUnit::Melee_01);
    ASSERT_TRUE(Units().AddUnit(EUnit::Range_01));
    EXPECT_EQ(Units().GetUnits().back(), SUnit(EUnit::Range_01, ETeam::Player, {0, 0}, {0, 0}));
    ASSERT_TRUE(Units().AddUnit(EUnit::Range_01));
    EXPECT_EQ(Units().GetUnits().back().Inventory, Vector2Int(0, 1));
}

TEST_F(PlayerDataUnitsTest, WithEveryCellAndSlotTakenAGrantedUnitIsRefusedAndLogged)
{
    // The full capacity is 32: twelve board cells and twenty inventory slots.
    for (int i = 0; i < CPlayerDataUnits::kFullCapacity; ++i)
        ASSERT_TRUE(Units().AddUnit(EUnit::Melee_01));
    // With no slot free the answer is (0, 0), which is also the first real slot, so the value does
    // not tell a full inventory from an empty one.
    EXPECT_EQ(Units().GetInventoryPosition(), Vector2Int(0, 0));

    PexoraTest::CLogCapture log;
    EXPECT_FALSE(Units().AddUnit(EUnit::Melee_02));
    EXPECT_TRUE(log.Contains("No free board cell or inventory slot for Melee_02"));
    EXPECT_EQ(Units().GetUnits().size(), 32u);
}

TEST_F(PlayerDataUnitsTest, AddingUnderAUsedKeyChangesNothingAndRaisesNothing)
{
    int added = 0;
    Units().OnUnitAdded.AddListener(VelmoEngine::CAction<SUnit>::Keyed(this, [&added](SUnit) { ++added; }));
    EXPECT_TRUE(Units().AddUnit(SUnit(EUnit::Melee_01, ETeam::Player, {2, 1})));
    // The kind is not part of the key: another kind on the same cell is still a duplicate. The
    // refused unit must not unlock its kind either.
    EXPECT_FALSE(Units().AddUnit(SUnit(EUnit::Melee_05, ETeam::Player, {2, 1})));
    EXPECT_EQ(added, 1);
    EXPECT_FALSE(Units().ContainsUnit(EUnit::Melee_05));

    Units().RemoveUnit(SUnit(EUnit::Melee_01, ETeam::Player, {2, 1}));
    EXPECT_TRUE(Units().GetUnits().empty());
    EXPECT_TRUE(Units().ContainsUnit(EUnit::Melee_01)) << "an unlocked kind stays unlocked";
}

TEST_F(PlayerDataUnitsTest, OnlyPlayerUnitsUnlockTheirKind)
{
    Units().AddUnit(SUnit(EUnit::Range_04, ETeam::Enemy, {0, 4}));
    EXPECT_FALSE(Units().ContainsUnit(EUnit::Range_04));
    Units().AddUnit(SUnit(EUnit::Range_04, ETeam::Player, {0, 0}));
    EXPECT_EQ(Units().GetUnlockedUnits(), std::vector{EUnit::Range_04});
}

TEST_F(PlayerDataUnitsTest, CapacityIsTwelveBeforeLevelSevenAndEnemiesDoNotCount)
{
    FillBoard();
    // A thirteenth unit, but an enemy one. If it counted, CanAddUnit(0, true) would already fail
    // below.
    Units().AddUnit(SUnit(EUnit::Melee_01, ETeam::Enemy, {0, 3}));
    data->Progress().SetLevel(6);
    EXPECT_TRUE(Units().CanAddUnit(0, true));
    // The second argument decides whether a refusal shows the tooltip; the answer is the same
    // either way.
    EXPECT_FALSE(Units().CanAddUnit(1, false));
    EXPECT_TRUE(tooltips.empty());
    EXPECT_FALSE(Units().CanAddUnit(1, true));
    EXPECT_EQ(tooltips, std::vector<std::string>{"Generic.NotEnoughSpace"});

    // From level 7 the twenty inventory slots count too: 12 + 20 - 12 placed leaves room for 20,
    // not 21. AddUnit used the inventory in the tests above with no level set, so this limit is
    // one to ask CanAddUnit about.
    data->Progress().SetLevel(7);
    EXPECT_TRUE(Units().CanAddUnit(20, true));
    EXPECT_FALSE(Units().CanAddUnit(21, false));
}

TEST_F(PlayerDataUnitsTest, HighestAndAdjustedUnitsFollowTheUnlockedRanks)
{
    EXPECT_EQ(Units().GetHighestUnit(EUnitType::Range), EUnit::Range_01) << "nothing ranged unlocked";
    EXPECT_EQ(Units().GetHighestUnit(EUnitType::None), EUnit::Melee_01);
    EXPECT_EQ(Units().AdjustUnit(EUnit::Special_02_SecondBestPlayerUnit), EUnit::Melee_01);

    Units().AddUnit(SUnit(EUnit::Melee_01, ETeam::Player, {0, 0}));
    // There is no rank below Melee_01, so the second best is the best itself.
    EXPECT_EQ(Units().AdjustUnit(EUnit::Special_02_SecondBestPlayerUnit), EUnit::Melee_01);

    Units().AddUnit(SUnit(EUnit::Range_05, ETeam::Player, {0, 1}));
    Units().AddUnit(SUnit(EUnit::Melee_03, ETeam::Player, {0, 2}));
    EXPECT_EQ(Units().GetHighestUnit(EUnitType::None), EUnit::Range_05);
    EXPECT_EQ(Units().GetHighestUnit(EUnitType::Melee), EUnit::Melee_03);
    EXPECT_EQ(Units().AdjustUnit(EUnit::Special_01_BestPlayerUnit), EUnit::Range_05);
    // Second best means one rank below the best, in the same type. Range_04 was never unlocked
    // here, and the unlocked Melee_03 is not chosen.
    EXPECT_EQ(Units().AdjustUnit(EUnit::Special_02_SecondBestPlayerUnit), EUnit::Range_04);
    // An ordinary kind passes through unchanged, unlocked or not.
    EXPECT_EQ(Units().AdjustUnit(EUnit::Melee_07), EUnit::Melee_07);
}

TEST_F(PlayerDataUnitsTest, UnitKeysEqualityAndHashFollowTheStoredForm)
{
    const SUnit board(EUnit::Melee_02, ETeam::Player, {3, 2});
    const SUnit stored(EUnit::Melee_02, ETeam::Player, {0, 0}, {2, 4});
    // The third number is slot x * 1000 + y: slot (2, 4) gives 2004, and -1001 is what (-1, -1)
    // gives, which marks a unit on the board.
    EXPECT_EQ(CPlayerDataUnits::GetUnitIndex(board), Vector3Int(3, 2, -1001));
    EXPECT_EQ(CPlayerDataUnits::GetUnitIndex(stored), Vector3Int(0, 0, 2004));
    EXPECT_EQ(board, SUnit(EUnit::Melee_02, ETeam::Enemy, {3, 2})) << "the team is not compared";
    // Kind 2 and cell (3, 2) give 794 ^ 3002 = 2208. The team stays out of the hash as it does out
    // of equality, since equal units must hash alike.
    EXPECT_EQ(std::hash<SUnit>{}(board), static_cast<size_t>((2 * 397) ^ (2 + 3 * 1000)));
    EXPECT_EQ(board.ToString(), "Melee_02 Player (3, 2)");
}

TEST_F(PlayerDataUnitsTest, LoadingSkipsUnknownKindsAndMovesADoubledPlayerUnitToAFreePlace)
{
    CPlayerDataUnitsSerialized record;
    // The second Melee unit on (0, 0) moves to (0, 1): the dropped kind 77 does not hold that
    // cell. A doubled enemy is dropped instead of moved.
    record.Units = {{EUnit::Melee_02, ETeam::Player, {0, 0}, SUnit::kOnBoard},
                    {static_cast<EUnit>(77), ETeam::Player, {0, 1}, SUnit::kOnBoard},
                    {EUnit::Melee_04, ETeam::Player, {0, 0}, SUnit::kOnBoard},
                    {EUnit::Range_02, ETeam::Enemy, {1, 4}, SUnit::kOnBoard},
                    {EUnit::Range_03, ETeam::Enemy, {1, 4}, SUnit::kOnBoard}};
    record.UnlockedUnits = {EUnit::Melee_02, static_cast<EUnit>(9999)};

    PexoraTest::CLogCapture log;
    Units().Deserialize(record);
    EXPECT_TRUE(log.Contains("unknown kind 77"));
    EXPECT_TRUE(log.Contains("unknown unit kind 9999"));
    EXPECT_TRUE(log.Contains("Range_03 Enemy (1, 4) is skipped"));

    const std::vector<SUnit> expected{SUnit(EUnit::Melee_02, ETeam::Player, {0, 0}),
                                      SUnit(EUnit::Melee_04, ETeam::Player, {0, 1}),
                                      SUnit(EUnit::Range_02, ETeam::Enemy, {1, 4})};
    EXPECT_EQ(Units().GetUnits(), expected);
    // Melee_04 is missing from the stored list and is unlocked by being loaded as a player unit.
    EXPECT_EQ(Units().GetUnlockedUnits(), (std::vector{EUnit::Melee_02, EUnit::Melee_04}));
}

TEST_F(PlayerDataUnitsTest, UpgradesCountLevelsAndTakeTheirValueFromTheTable)
{
    std::vector<SUpgrade> changes;
    data->Upgrades().OnUpgradeChanged.AddListener(VelmoEngine::CAction<SUpgrade>::Keyed(
        this, [&changes](SUpgrade upgrade) { changes.push_back(upgrade); }));
    CPlayerDataUpgrades& upgrades = data->Upgrades();
    EXPECT_EQ(upgrades.GetUpgrade(EUpgrade::UnitPrice).Level, 0);
    EXPECT_TRUE(upgrades.GetUpgrades().empty()) << "asking does not store";

    // The first call stores the type at level 1 and the second raises it to 2, with one event
    // each.
    upgrades.IncreaseLevel(EUpgrade::UnitPrice);
    upgrades.IncreaseLevel(EUpgrade::UnitPrice);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], SUpgrade(EUpgrade::UnitPrice, 2));
    const CConfigUpgrade* config = ShippedResources().Upgrades().GetConfig(EUpgrade::UnitPrice);
    EXPECT_FLOAT_EQ(upgrades.GetUpgrade(EUpgrade::UnitPrice).Value(), config->GetValue(2));
    EXPECT_GT(upgrades.GetUpgrade(EUpgrade::UnitPrice).Value(), 0.0f);

    upgrades.AddUpgrade(SUpgrade(EUpgrade::UnitPrice, 9));
    EXPECT_EQ(upgrades.GetUpgrade(EUpgrade::UnitPrice).Level, 2) << "a stored type is not replaced";
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(PlayerDataUnitsTest, StoredRewardAndUpgradeListedTwiceKeepTheFirstEntry)
{
    PexoraTest::CLogCapture log;
    // The first entry wins whatever its size: 2 is kept over a later 5 here, and 3 over a later 1
    // below.
    data->Store().Deserialize({{{EReward::NoAds, 2}, {EReward::NoAds, 5}, {EReward::UnlockedUnit, 1}}});
    data->Upgrades().Deserialize({{{EUpgrade::UnitDamage, 3}, {EUpgrade::UnitDamage, 1}}});
    EXPECT_EQ(data->Store().GetClaimedRewardCount(EReward::NoAds), 2);
    EXPECT_EQ(data->Store().GetClaimedRewardCount(EReward::UnlockedUnit), 1);
    EXPECT_EQ(data->Upgrades().GetUpgrade(EUpgrade::UnitDamage).Level, 3);
    EXPECT_TRUE(log.Contains("claimed reward NoAds twice"));
    EXPECT_TRUE(log.Contains("upgrade UnitDamage twice"));
}

TEST_F(PlayerDataUnitsTest, EveryClaimOfARewardCountsAndRaisesOnRewardChange)
{
    std::vector<EReward> changes;
    data->Store().OnRewardChange.AddListener(VelmoEngine::CAction<EReward>::Keyed(
        this, [&changes](EReward reward) { changes.push_back(reward); }));
    EXPECT_EQ(data->Store().GetClaimedRewardCount(EReward::NoAds), 0);
    data->Store().AddReward(EReward::NoAds);
    data->Store().AddReward(EReward::NoAds);
    EXPECT_EQ(data->Store().GetClaimedRewardCount(EReward::NoAds), 2);
    EXPECT_EQ(changes, (std::vector{EReward::NoAds, EReward::NoAds}));

    data->Dispose();
    // The store still counts claims after Dispose; just the event no longer reaches the listener.
    data->Store().AddReward(EReward::NoAds);
    EXPECT_EQ(changes.size(), 2u) << "Dispose removes the listeners";
}
}  // namespace
