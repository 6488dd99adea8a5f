/*
 * Checks ValidateSave, which decides whether a stored record is still usable and repairs it in
 * place. Each test builds a plain serialized record, runs it through the manager and then reads
 * the same record again to see what was changed. No file and no loaded player is involved. A false
 * answer means the whole record is refused; smaller problems, such as shared cells, empty counters
 * or unknown kinds, are mended and the record is accepted.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/model/player_data/player_data_manager.h"
#include "game/model/player_data/save_handler_pexora.h"
#include "tests/common/log_capture.h"
#include "tests/game/model/player_data/player_data_fixture.h"

namespace
{
using namespace Pexora;

class PlayerDataValidationTest : public PexoraTest::CPlayerDataTest
{
protected:
    // Past the tutorial, with one unit of each team.
    static CPlayerDataSerialized Record()
    {
        // Both units carry slot (0, 0), which would be a real inventory slot if taken literally.
        // Validation rewrites it to kOnBoard for units that keep their cell.
        CPlayerDataSerialized record;
        record.Progress.Level = 5;
        record.Progress.TutorialState = ETutorialState::OpenWorld;
        record.Units.Units = {{EUnit::Melee_01, ETeam::Player, {0, 0}, {0, 0}},
                              {EUnit::Melee_02, ETeam::Enemy, {0, 4}, {0, 0}}};
        return record;
    }
    static SUnitSerialized PlayerUnit(EUnit kind, Vector2Int position)
    {
        return {kind, ETeam::Player, position, {0, 0}};
    }

    // The record is changed by the call, so a test that needs the untouched input has to build a
    // new one.
    bool Validate(CPlayerDataSerialized& record) const { return manager.ValidateSave(record); }

    // Declared before the manager, which is constructed from it; members are built in this order.
    CSaveHandlerPexora handler;
    CPlayerDataManager manager{handler, ShippedResources()};
};

TEST_F(PlayerDataValidationTest, TooEarlyOrEmptyRecordsAreRejected)
{
    struct SCase
    {
        const char* Name;
        int Level;
        ETutorialState Tutorial;
        bool WithPlayerUnit;
        bool WithEnemyUnit;
        bool Accepted;
    };
    // Each refused row breaks one condition and meets the others, so a wrong answer points at that
    // condition. Accepted rows need a level above 0, a tutorial state of OpenWorld or Done and a
    // player unit.
    const std::vector<SCase> cases{
        {"usable", 5, ETutorialState::OpenWorld, true, true, true},
        {"level 0", 0, ETutorialState::Done, true, true, false},
        {"tutorial step 10", 5, ETutorialState::PlayThirdLevel, true, true, false},
        {"tutorial not started", 5, ETutorialState::None, true, true, false},
        {"tutorial done", 40, ETutorialState::Done, true, true, true},
        // A save made right after a victory has no enemies left; its progress is kept.
        {"no enemy unit", 5, ETutorialState::OpenWorld, true, false, true},
        {"no player unit", 5, ETutorialState::OpenWorld, false, true, false},
        {"no unit at all", 5, ETutorialState::OpenWorld, false, false, false},
    };
    for (const SCase& c : cases)
    {
        CPlayerDataSerialized record;
        record.Progress.Level = c.Level;
        record.Progress.TutorialState = c.Tutorial;
        if (c.WithPlayerUnit)
            record.Units.Units.push_back(PlayerUnit(EUnit::Melee_01, {0, 0}));
        if (c.WithEnemyUnit)
            record.Units.Units.push_back({EUnit::Melee_02, ETeam::Enemy, {0, 4}, {0, 0}});
        EXPECT_EQ(Validate(record), c.Accepted) << c.Name;
    }
}

TEST_F(PlayerDataValidationTest, PlayerUnitsSharingACellMoveToTheInventoryInPlacementOrder)
{
    CPlayerDataSerialized record = Record();
    // With the unit from Record() there are 21 on cell (0, 0). The first in the list keeps the
    // cell and the other 20 take the slots.
    for (int i = 0; i < 20; ++i)
        record.Units.Units.push_back(PlayerUnit(EUnit::Melee_01, {0, 0}));
    ASSERT_TRUE(Validate(record));

    const std::vector<SUnitSerialized>& units = record.Units.Units;
    EXPECT_EQ(units[0].Inventory, SUnit::kOnBoard);
    EXPECT_EQ(units[1].Inventory, SUnit::kOnBoard) << "the enemy stays on the board";
    std::vector<Vector2Int> slots;
    // Index 0 is the unit that keeps the cell and index 1 the enemy, so the moved units start at
    // 2.
    for (size_t i = 2; i < units.size(); ++i)
        slots.push_back(units[i].Inventory);
    std::vector<Vector2Int> expected;
    // Slots fill with y running fastest: the seventh moved unit, for example, gets (1, 1).
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 5; ++y)
            expected.emplace_back(x, y);
    EXPECT_EQ(slots, expected) << "(0,0), (0,1) ... (0,4), (1,0) ... (3,4)";

    CPlayerDataSerialized full = Record();
    // One more than the 20 slots. The record is refused as a whole; the surplus unit is not
    // quietly dropped.
    for (int i = 0; i < 21; ++i)
        full.Units.Units.push_back(PlayerUnit(EUnit::Melee_01, {0, 0}));
    EXPECT_FALSE(Validate(full)) << "the twenty-first duplicate has no slot";
}

TEST_F(PlayerDataValidationTest, EmptyBoughtCountersTakeTheMergeCountsOfThePlayerUnits)
{
    CPlayerDataSerialized record = Record();
    // A unit of rank r stands for 2^(r-1) rank-1 units. Melee: 1 + 8 = 9; the enemy Melee_02 would
    // make it 11 and is left out. Range: 4 + 1 = 5, so a unit moved to the inventory still counts.
    record.Units.Units.push_back(PlayerUnit(EUnit::Melee_04, {1, 0}));  // 8 rank-1 units
    record.Units.Units.push_back(PlayerUnit(EUnit::Range_03, {2, 0}));  // 4
    record.Units.Units.push_back(PlayerUnit(EUnit::Range_01, {2, 0}));  // 1, moves to the inventory
    record.Challenges.DailyChallenges = {{EDailyChallenge::Upgrade, true, false, 1}};
    record.Challenges.NextReset = 63900000000;
    ASSERT_TRUE(Validate(record));
    EXPECT_EQ(record.Progress.BoughtUnitsMelee, 9);
    EXPECT_EQ(record.Progress.BoughtUnitsRange, 5);
    EXPECT_TRUE(record.Challenges.DailyChallenges.empty());
    EXPECT_EQ(record.Challenges.NextReset, 0);

    CPlayerDataSerialized counted = Record();
    // A counter that is already set is not recomputed: the one Melee_01 would give 1. The ranged
    // counter is worked out on its own and stays 0, as there is no ranged unit.
    counted.Progress.BoughtUnitsMelee = 30;
    ASSERT_TRUE(Validate(counted));
    EXPECT_EQ(counted.Progress.BoughtUnitsMelee, 30);
    EXPECT_EQ(counted.Progress.BoughtUnitsRange, 0);
}

TEST_F(PlayerDataValidationTest, AMissingCreationTimeBecomesNow)
{
    CPlayerDataSerialized record = Record();
    ASSERT_TRUE(Validate(record));
    // An exact match works because the fixture's clock stands still.
    EXPECT_EQ(record.Profile.PlayerGeneratedTime, CTime::GetTime());

    record.Profile.PlayerGeneratedTime = 5;
    ASSERT_TRUE(Validate(record));
    EXPECT_EQ(record.Profile.PlayerGeneratedTime, 5);
}

TEST_F(PlayerDataValidationTest, UnitsOfUnknownKindsAreSkippedWithALogLine)
{
    CPlayerDataSerialized record = Record();
    // EUnit::None is treated like a number outside the enum; both are removed from the record and
    // reported in one line.
    record.Units.Units.push_back(PlayerUnit(static_cast<EUnit>(321), {3, 0}));
    record.Units.Units.push_back(PlayerUnit(EUnit::None, {3, 1}));
    PexoraTest::CLogCapture log;
    ASSERT_TRUE(Validate(record));
    EXPECT_EQ(record.Units.Units.size(), 2u);
    EXPECT_TRUE(log.Contains("2 unit(s) of unknown kinds"));

    CPlayerDataSerialized onlyUnknown = Record();
    // A player unit of an unknown kind does not meet the need for a player unit.
    onlyUnknown.Units.Units = {PlayerUnit(static_cast<EUnit>(321), {0, 0})};
    EXPECT_FALSE(Validate(onlyUnknown));
}
}  // namespace
