/*
 * Runs the unit manager against a real board, its pools and the saved units. A spawn takes a unit
 * from the pool of its kind, puts it on a free cell of its team's half, records it in the save and
 * tells the listeners; return, merge and release send units back to the pools. Tests that kill
 * units call StartBattle first, since damage is dealt until the unit's state is Death. The
 * expected counts follow from the pool sizes, from a board of 3 columns by 6 rows and from the
 * order of the spawns.
 */
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "game/battle/board/arena_grid_element.h"
#include "tests/common/log_capture.h"
#include "tests/game/battle/battle_fixture.h"

namespace
{
using namespace Pexora;

class UnitManagerTest : public PexoraTest::CBattleTest
{
protected:
    // Spawns a unit of the kind into the given number of enemy cells.
    void FillEnemyHalf(EUnit kind, int count)
    {
        // A failed ASSERT_NE leaves this helper but not the calling test, which goes on with fewer
        // units.
        for (int i = 0; i < count; ++i)
            ASSERT_NE(Spawn(kind, ETeam::Enemy), nullptr);
    }
    // Hits the unit until it enters its death state, then runs one step. A unit without an active
    // state is not hit at all, so the battle has to be started before this is called.
    void Kill(CUnitBase& unit, CUnitBase& attacker)
    {
        // The loop has no limit on the number of hits, so the attacker must be able to take health
        // from the unit.
        while (unit.ActiveState() != nullptr && unit.ActiveState()->Type() != EUnitState::Death)
            unit.DealDamage(SUnitDamage{&attacker, unit.Blackboard().Position});
        Steps(1);
    }
};

TEST_F(UnitManagerTest, PoolsHoldFiveOfEachKindAndOneOfEachBoss)
{
    EXPECT_EQ(Units().GetPool(EUnit::Melee_01)->AvailableCount(), 5u);
    EXPECT_EQ(Units().GetPool(EUnit::Range_20)->AvailableCount(), 5u);
    EXPECT_EQ(Units().GetPool(EUnit::Boss_10_Dragon)->AvailableCount(), 1u);
    EXPECT_EQ(Units().GetPool(EUnit::None), nullptr);
    std::set<int> indexes;
    // Walks the pools of all configs and dereferences them unchecked, so each config listed must
    // have a pool.
    for (const CConfigUnit* config : services.Resources().Units().GetAllConfigs())
        for (const CUnitBase* unit : Units().GetPool(config->Id())->Items())
        {
            EXPECT_FALSE(unit->Object().ActiveSelf());
            EXPECT_EQ(unit->Blackboard().Team, ETeam::None);
            indexes.insert(unit->Index());
        }
    // 20 melee and 20 range kinds with 5 units each make 200, and 11 bosses with one each make
    // 211. The set drops duplicates, so two units sharing a number would lower the size.
    EXPECT_EQ(indexes.size(), 20u * 5u * 2u + 11u) << "every unit made has its own number";
}

TEST_F(UnitManagerTest, SpawnPutsUnitsOnTheirTeamsCellsAndSavesThem)
{
    int changes = 0;
    int called = 0;
    Units().OnUnitChanged.AddListener(
        VelmoEngine::CAction<CUnitBase*>::Keyed(this, [&](CUnitBase*) { ++changes; }));
    // The callback adds 1 only for a unit that isn't null, so the later check on 1 covers both
    // that it ran once and that it got a unit.
    CUnitBase* player =
        Units().Spawn(EUnit::Melee_01, ETeam::Player, [&](CUnitBase* unit) { called += unit != nullptr; });
    CUnitBase* enemy = Spawn(EUnit::Range_01, ETeam::Enemy);
    CUnitBase* boss = Spawn(EUnit::Boss_01_Spider, ETeam::Enemy);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(changes, 3);

    // Cells are 2 units apart: column c lies at x = 2c - 2 and row r at z = 2r - 5. Cell (0, 0) is
    // therefore (-2, -5), the enemy's cell (2, 5) is (2, 5) and the boss's cell (1, 4) is (0, 3).
    EXPECT_EQ(player->Blackboard().Position, glm::vec3(-2.0f, 0.0f, -5.0f));
    EXPECT_EQ(player->Blackboard().PositionGrid, Vector2Int(0, 0));
    EXPECT_NEAR(player->Transform().Forward().z, 1.0f, 1e-5f);
    // The enemy fills its back row from the last column; it faces the player.
    EXPECT_EQ(enemy->Blackboard().Position, glm::vec3(2.0f, 0.0f, 5.0f));
    EXPECT_NEAR(enemy->Transform().Forward().z, -1.0f, 1e-5f);
    // The boss stands on the middle line of the second row from the back.
    EXPECT_EQ(boss->Blackboard().PositionGrid, Vector2Int(1, 4));
    EXPECT_EQ(boss->Blackboard().Position, glm::vec3(0.0f, 0.0f, 3.0f));
    EXPECT_TRUE(player->Object().ActiveSelf());
    EXPECT_TRUE(player->Blackboard().IsActive);

    // The save lists the units in the order they were spawned, each with the cell it was given.
    const std::vector<SUnit> saved = SavedUnits().GetUnits();
    EXPECT_EQ(saved, (std::vector<SUnit>{SUnit(EUnit::Melee_01, ETeam::Player, {0, 0}),
                                         SUnit(EUnit::Range_01, ETeam::Enemy, {2, 5}),
                                         SUnit(EUnit::Boss_01_Spider, ETeam::Enemy, {1, 4})}));
}

TEST_F(UnitManagerTest, PoolsGrowByTwoWhenEmpty)
{
    for (int i = 0; i < 6; ++i)
        ASSERT_NE(Spawn(EUnit::Melee_02, ETeam::Enemy), nullptr);
    // Five units were made at the start. The sixth spawn finds the pool empty and adds two, which
    // makes 7 in all with 6 handed out and 1 waiting.
    EXPECT_EQ(Units().GetPool(EUnit::Melee_02)->Items().size(), 7u);
    EXPECT_EQ(Units().GetPool(EUnit::Melee_02)->AvailableCount(), 1u);
    ASSERT_NE(Spawn(EUnit::Boss_02_Scorpion, ETeam::Enemy), nullptr);
    ASSERT_NE(Spawn(EUnit::Boss_02_Scorpion, ETeam::Enemy), nullptr);
    // A boss pool starts with one, so the second spawn is the one that makes it grow: 1 + 2 = 3.
    EXPECT_EQ(Units().GetPool(EUnit::Boss_02_Scorpion)->Items().size(), 3u);
}

TEST_F(UnitManagerTest, KindWithoutPoolSpawnsNothingAndCallsNoCallback)
{
    bool called = false;
    EXPECT_EQ(Units().Spawn(EUnit::None, ETeam::Player, [&](CUnitBase*) { called = true; }), nullptr);
    // The overload that takes a saved unit refuses a kind without a pool in the same way, even
    // when the unit names a free cell.
    EXPECT_EQ(Units().Spawn(SUnit(EUnit::Special_01_BestPlayerUnit, ETeam::Player, {0, 0})), nullptr);
    EXPECT_FALSE(called);
    EXPECT_TRUE(Units().GetUnits().empty());
}

// No unit may stand off the board unsaved: with no free cell the spawn is refused, a player unit goes
// into the inventory instead.
TEST_F(UnitManagerTest, FullHalfRefusesEnemiesAndSendsPlayerUnitsToTheInventory)
{
    PexoraTest::CLogCapture log;
    // Nine units fill the enemy half, which has 3 columns and 3 rows.
    FillEnemyHalf(EUnit::Melee_01, 9);
    bool called = false;
    EXPECT_EQ(Units().Spawn(EUnit::Melee_01, ETeam::Enemy, [&](CUnitBase*) { called = true; }), nullptr);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains("No free cell for Melee_01 of team Enemy: the unit is not spawned"));
    EXPECT_EQ(Units().GetUnits().size(), 9u);

    for (int i = 0; i < 9; ++i)
        ASSERT_NE(Spawn(EUnit::Range_01, ETeam::Player), nullptr);
    EXPECT_TRUE(Grid().IsGridOccupied());
    EXPECT_EQ(Spawn(EUnit::Range_02, ETeam::Player), nullptr);
    EXPECT_EQ(Units().GetUnits().size(), 18u);
    const std::vector<SUnit> saved = SavedUnits().GetUnits();
    // The save holds one more than the arena: 18 units on the board and the refused player unit,
    // which was added last and marked as being in the inventory. The refused enemy left no entry.
    ASSERT_EQ(saved.size(), 19u);
    EXPECT_EQ(saved.back().Unit(), EUnit::Range_02);
    EXPECT_TRUE(saved.back().IsInInventory());
    EXPECT_EQ(Units().GetPool(EUnit::Range_02)->AvailableCount(), 5u) << "nothing left the pool";
}

TEST_F(UnitManagerTest, SavedUnitReturnsToItsCellAndOneWithoutACellIsPlacedAnew)
{
    const SUnit onBoard(EUnit::Melee_04, ETeam::Player, {2, 1});
    // The entry is in the save before the spawn, as it would be for a loaded game. Spawning from
    // it must not add a second one.
    SavedUnits().AddUnit(onBoard);
    CUnitBase* unit = Units().Spawn(onBoard);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->Blackboard().PositionGrid, Vector2Int(2, 1));
    EXPECT_EQ(SavedUnits().GetUnits(), std::vector<SUnit>{onBoard});

    // Column 3 of the saved units' board does not exist on a board 3 wide.
    PexoraTest::CLogCapture log;
    const SUnit offBoard(EUnit::Melee_05, ETeam::Player, {3, 0});
    SavedUnits().AddUnit(offBoard);
    CUnitBase* moved = Units().Spawn(offBoard);
    ASSERT_NE(moved, nullptr);
    // The unit gets the first free cell of the player's half, as a newly bought one would. Cell
    // (2, 1) is still held by the first unit.
    EXPECT_EQ(moved->Blackboard().PositionGrid, Vector2Int(0, 0));
    EXPECT_TRUE(log.Contains("cannot stand on its cell (3, 0)"));
    // The entry with cell (3, 0) has been replaced by one with the new cell, so the save still has
    // one entry for each unit and matches the board.
    EXPECT_EQ(SavedUnits().GetUnits(),
              (std::vector<SUnit>{onBoard, SUnit(EUnit::Melee_05, ETeam::Player, {0, 0})}));
}

TEST_F(UnitManagerTest, MergeTurnsTwoEqualUnitsIntoTheNextKind)
{
    CUnitBase* first = Spawn(EUnit::Melee_03, ETeam::Player);
    CUnitBase* second = Spawn(EUnit::Melee_03, ETeam::Player);
    CUnitBase* other = Spawn(EUnit::Range_03, ETeam::Player);
    CUnitBase* top = Spawn(EUnit::Melee_20, ETeam::Player);
    CUnitBase* topToo = Spawn(EUnit::Melee_20, ETeam::Player);

    // Both refusals leave the units in play: the first pair is of equal rank but of different
    // kinds, the second is of the highest melee rank and has no next kind. The count of 5 below
    // shows that nothing was taken away.
    EXPECT_EQ(Units().Merge(first, other), nullptr);
    EXPECT_EQ(Units().Merge(top, topToo), nullptr);
    EXPECT_EQ(Units().GetUnits().size(), 5u);

    CUnitBase* merged = Units().Merge(first, second);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Config().Id(), EUnit::Melee_04);
    EXPECT_EQ(merged->Blackboard().Team, ETeam::Player);
    // Both merged units leave the list and the new one joins at the end: 5 - 2 + 1 = 4, with the
    // order of the others kept.
    EXPECT_EQ(Units().GetUnits(), (std::vector<CUnitBase*>{other, top, topToo, merged}));
    // Two of the five were out and both came back, so the pool is full again.
    EXPECT_EQ(Units().GetPool(EUnit::Melee_03)->AvailableCount(), 5u);
    EXPECT_FALSE(first->Object().ActiveSelf());
}

TEST_F(UnitManagerTest, InventoryUnitWaitsOffTheBoard)
{
    CUnitBase* unit = Units().GetInventoryUnit(EUnit::Range_05);
    ASSERT_NE(unit, nullptr);
    // The unit already belongs to the player but stands at a fixed place off the board. Taking it
    // out writes nothing to the save, yet it counts in HasPlayerUnits.
    EXPECT_EQ(unit->Blackboard().Team, ETeam::Player);
    EXPECT_EQ(unit->Blackboard().Position, CUnitManager::kInventoryUnitPosition);
    EXPECT_TRUE(SavedUnits().GetUnits().empty());
    EXPECT_TRUE(Units().HasPlayerUnits());
    EXPECT_EQ(Units().GetInventoryUnit(EUnit::None), nullptr);
}

TEST_F(UnitManagerTest, ReturnAndReleaseSendUnitsBackToTheirPools)
{
    CUnitBase* kept = Spawn(EUnit::Melee_01, ETeam::Player);
    CUnitBase* returned = Spawn(EUnit::Melee_01, ETeam::Enemy);
    Spawn(EUnit::Range_01, ETeam::Enemy);
    int changes = 0;
    // The listener joins after the three spawns, so it counts only what follows: 1 for the return,
    // then 2 for the units still in play at the release, 3 in all.
    Units().OnUnitChanged.AddListener(
        VelmoEngine::CAction<CUnitBase*>::Keyed(this, [&](CUnitBase*) { ++changes; }));

    Units().Return(returned);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Units().GetAliveUnits(ETeam::Enemy), 1);
    // Two of the five melee units were out; one return brings the count from 3 to 4, and the
    // release below brings it to 5.
    EXPECT_EQ(Units().GetPool(EUnit::Melee_01)->AvailableCount(), 4u);
    // A returned unit loses its team and its place, so nothing of its last use is carried into the
    // next spawn.
    EXPECT_EQ(returned->Blackboard().Team, ETeam::None);
    EXPECT_EQ(returned->Transform().Position(), glm::vec3(0.0f));

    Units().Release();
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(Units().GetUnits().empty());
    EXPECT_FALSE(Units().HasPlayerUnits());
    EXPECT_EQ(Units().GetPool(EUnit::Melee_01)->AvailableCount(), 5u);
    EXPECT_FALSE(kept->Object().ActiveSelf());
    // All three spawned units are still saved, also the one returned singly before the release.
    EXPECT_EQ(SavedUnits().GetUnits().size(), 3u) << "a release leaves the save alone";
}

// A unit returned twice would wait twice in its pool and be handed out to two owners.
TEST_F(UnitManagerTest, AUnitGoesBackToItsPoolOnlyFromTheArenaAndOnlyOnce)
{
    CUnitBase* returned = Spawn(EUnit::Melee_01, ETeam::Player);
    CUnitBase* equal = Spawn(EUnit::Melee_01, ETeam::Player);
    ASSERT_TRUE(Units().Return(returned));
    // Capturing starts after the valid return, so the two error lines counted below belong to the
    // two refused calls.
    const PexoraTest::CLogCapture capture;

    EXPECT_FALSE(Units().Return(returned));
    EXPECT_EQ(Units().Merge(equal, returned), nullptr) << "a pooled unit cannot be merged";
    EXPECT_EQ(capture.Lines(Platform::ELogLevel::Error).size(), 2u);
    EXPECT_EQ(Units().GetPool(EUnit::Melee_01)->AvailableCount(), 4u);
    EXPECT_EQ(Units().GetUnits(), std::vector<CUnitBase*>{equal});
    std::set<CUnitBase*> handedOut;
    // Four units wait in the pool and growth adds two, so six spawns take out each of them. A unit
    // queued twice would come out twice and its second insert would report false.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(handedOut.insert(Spawn(EUnit::Melee_01, ETeam::Enemy)).second) << "each object once";
}

// Only units in play end a battle: one left in its team's list after it went back to its pool, or that
// another team took over, counts for nobody.
TEST_F(UnitManagerTest, AliveUnitsAreOnlyTheLiveActiveUnitsOfTheTeam)
{
    CUnitBase* pooled = Spawn(EUnit::Melee_01, ETeam::Player);
    CUnitBase* turned = Spawn(EUnit::Melee_01, ETeam::Enemy);
    Spawn(EUnit::Range_01, ETeam::Enemy);
    Units().StartBattle();
    ASSERT_EQ(Units().GetAliveUnits(ETeam::Player), 1);
    ASSERT_EQ(Units().GetAliveUnits(ETeam::Enemy), 2);

    // Calling OnEnqueue directly skips the manager's own Return, so the unit becomes inactive
    // while it stays in the player's list.
    pooled->OnEnqueue();
    // The team changes on the unit alone. The manager still lists it under the enemy, so it counts
    // for neither side.
    turned->SetTeam(ETeam::Player);
    // The player's list holds just the pooled unit, which gives 0. The enemy's holds the turned
    // unit and the range unit, of which one counts.
    EXPECT_EQ(Units().GetAliveUnits(ETeam::Player), 0);
    EXPECT_EQ(Units().GetAliveUnits(ETeam::Enemy), 1);
    // HasPlayerUnits goes by the list and not by who is alive, so it can be true while the count
    // of living units is 0.
    EXPECT_TRUE(Units().HasPlayerUnits());
}

TEST_F(UnitManagerTest, DeadUnitsStayOnTheArenaButCountAsDead)
{
    CUnitBase* player = Spawn(EUnit::Melee_01, ETeam::Player);
    CUnitBase* attacker = Spawn(EUnit::Melee_20, ETeam::Enemy);
    Units().StartBattle();
    Kill(*player, *attacker);
    EXPECT_TRUE(Units().HasPlayerUnits());
    EXPECT_EQ(Units().GetAliveUnits(ETeam::Player), 0);
    EXPECT_EQ(Units().GetAliveUnits(ETeam::Enemy), 1);
    // The dead unit is still on the arena, but a search for a target passes over it and finds
    // nobody.
    EXPECT_EQ(Units().FindNearestUnit(glm::vec3(0.0f), ETeam::Player), nullptr);
    EXPECT_EQ(Units().GetAliveUnits(ETeam::None), 0);
}

TEST_F(UnitManagerTest, NearestUnitSkipsTheDeadAndPrefersTheFirstOfEquals)
{
    CUnitBase* left = SpawnAt(EUnit::Melee_01, ETeam::Enemy, {0, 3});
    CUnitBase* right = SpawnAt(EUnit::Melee_01, ETeam::Enemy, {2, 3});
    CUnitBase* back = SpawnAt(EUnit::Melee_01, ETeam::Enemy, {1, 5});
    CUnitBase* attacker = Spawn(EUnit::Melee_20, ETeam::Player);
    // The cells lie at (-2, 1), (2, 1) and (0, 5) in x and z. From (0, 1) left and right are both
    // 2 away, and the one spawned first wins.
    EXPECT_EQ(Units().FindNearestUnit(glm::vec3(0.0f, 0.0f, 1.0f), ETeam::Enemy), left);
    // From x = 0.5 the distances are 2.5 to the left and 1.5 to the right, so the tie is gone.
    EXPECT_EQ(Units().FindNearestUnit(glm::vec3(0.5f, 0.0f, 1.0f), ETeam::Enemy), right);
    Units().StartBattle();
    Kill(*left, *attacker);
    Kill(*right, *attacker);
    EXPECT_EQ(Units().FindNearestUnit(glm::vec3(0.0f, 0.0f, 1.0f), ETeam::Enemy), back);
}

TEST_F(UnitManagerTest, CompletenessWeighsEnemiesByTheirMergeCount)
{
    // With no enemy the total weight is 0, and the result has to be 0 rather than a division by
    // it.
    EXPECT_FLOAT_EQ(Units().ComputeLevelCompleteness(), 0.0f) << "no enemy: nothing was destroyed";
    CUnitBase* first = Spawn(EUnit::Melee_01, ETeam::Enemy);
    CUnitBase* second = Spawn(EUnit::Melee_01, ETeam::Enemy);
    CUnitBase* strong = Spawn(EUnit::Melee_02, ETeam::Enemy);
    CUnitBase* attacker = Spawn(EUnit::Melee_20, ETeam::Player);
    Units().StartBattle();
    EXPECT_FLOAT_EQ(Units().ComputeLevelCompleteness(), 0.0f);
    Kill(*first, *attacker);
    Kill(*second, *attacker);
    // About half the rank-2 unit's health left: 1 - (0.5 × 2) / 4.
    const int half = strong->Health().GetMaxHealth() / 2;
    while (strong->Health().GetHealth() > half)
        strong->DealDamage(SUnitDamage{attacker, strong->Blackboard().Position});
    // The weights are 1, 1 and 2, so the total is 4 and only the strong unit still holds any of
    // it. At exactly half health the result would be 1 - 0.5 × 2 / 4 = 0.75. The real percentage
    // is used because the last hit may land below half.
    const float expected = 1.0f - strong->Health().GetHealthPercentage() * 2.0f / 4.0f;
    EXPECT_FLOAT_EQ(Units().ComputeLevelCompleteness(), expected);
    Kill(*strong, *attacker);
    EXPECT_FLOAT_EQ(Units().ComputeLevelCompleteness(), 1.0f);
}

TEST_F(UnitManagerTest, BestPlayerUnitIsTheFirstOfTheHighestRank)
{
    // With no player unit on the arena the answer falls back to the first melee kind and isn't
    // null.
    EXPECT_EQ(Units().GetBestPlayerUnit()->Id(), EUnit::Melee_01);
    Spawn(EUnit::Melee_02, ETeam::Player);
    CUnitBase* firstHigh = Spawn(EUnit::Range_04, ETeam::Player);
    Spawn(EUnit::Melee_04, ETeam::Player);
    Spawn(EUnit::Melee_09, ETeam::Enemy);
    // Two player units have rank 4 and the earlier spawn wins. The enemy of rank 9 is left out.
    // Comparing addresses shows that the unit's own config is returned.
    EXPECT_EQ(Units().GetBestPlayerUnit(), &firstHigh->Config());
}
}  // namespace
