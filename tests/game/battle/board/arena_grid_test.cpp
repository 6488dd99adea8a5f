/*
 * Checks the battle board through a full arena rig: where cells lie and which team owns them, how
 * a world point finds its cell, and which free cell a new unit is given. SetUp clears the units of
 * the first round, so the tests begin with an empty 4 by 6 board. Spawning goes through the unit
 * manager, which puts the unit on a grid cell, and filling or emptying a cell also changes the
 * saved unit list. Several tests therefore read the grid, the unit manager and the save side by
 * side after one action.
 */
#include <gtest/gtest.h>

#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_grid_element.h"
#include "game/battle/board/arena_movement.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "tests/common/log_capture.h"
#include "tests/game/battle/arena/arena_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

class ArenaGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Build comes first because the arena reached through the rig is used right after it.
        rig.Build();
        // An empty board: the first round's line-up goes back to its pool.
        rig.Arena().UnitManager().Release();
        // Releasing the units is not the whole reset: the enemy cells and the level controller's
        // enemy list are cleared separately, so that free-cell searches and unit counts start from
        // nothing.
        rig.Arena().Grid().RemoveUnits(ETeam::Enemy);
        rig.Arena().LevelController().ClearEnemies();
    }

    CArenaGrid& Grid() { return rig.Arena().Grid(); }
    CUnitBase* Spawn(EUnit kind, ETeam team) { return rig.Arena().UnitManager().Spawn(kind, team); }

    CArenaRig rig;
};

// One board size with one cell of it, and the centre and owner that cell must have.
struct SCellCase
{
    int Width;
    int Height;
    Vector2Int Cell;
    glm::vec3 Centre;
    ETeam Team;
};

TEST_F(ArenaGridTest, CellsLieTwoUnitsApartAroundTheOriginWithThePlayerBelow)
{
    // A centre is (index - (count - 1) / 2) * 2 on each axis. Column 0 of 3 gives (0 - 1) * 2 =
    // -2, column 0 of 4 gives (0 - 1.5) * 2 = -3, and row 5 of 6 gives (5 - 2.5) * 2 = 5. Rows 0
    // to 2 belong to the player and rows 3 to 5 to the enemy.
    const SCellCase cases[] = {
        {3, 6, {0, 0}, {-2.0f, 0.0f, -5.0f}, ETeam::Player},
        {3, 6, {2, 5}, {2.0f, 0.0f, 5.0f}, ETeam::Enemy},
        {3, 6, {1, 2}, {0.0f, 0.0f, -1.0f}, ETeam::Player},
        {3, 6, {1, 3}, {0.0f, 0.0f, 1.0f}, ETeam::Enemy},
        {4, 6, {0, 0}, {-3.0f, 0.0f, -5.0f}, ETeam::Player},
        {4, 6, {3, 5}, {3.0f, 0.0f, 5.0f}, ETeam::Enemy},
        {4, 6, {3, 2}, {3.0f, 0.0f, -1.0f}, ETeam::Player},
        {4, 6, {0, 3}, {-3.0f, 0.0f, 1.0f}, ETeam::Enemy},
    };
    for (const SCellCase& c : cases)
    {
        Grid().GenerateGrid(c.Width, c.Height);
        // Generating again replaces the former cells instead of adding to them, so the count
        // matches the current size on each pass.
        ASSERT_EQ(Grid().Elements().size(), static_cast<size_t>(c.Width * c.Height));
        const CArenaGridElement* cell = Grid().GetElement(c.Cell);
        ASSERT_NE(cell, nullptr) << c.Width << "x" << c.Height;
        EXPECT_EQ(cell->Position, c.Centre) << ToText(c.Cell);
        EXPECT_EQ(cell->Team, c.Team) << ToText(c.Cell);
        EXPECT_EQ(Grid().GetElement(cell->Position), cell);
        // Columns run from 0 to Width - 1, so Width itself is the first index outside the board.
        EXPECT_EQ(Grid().GetElement(Vector2Int(c.Width, 0)), nullptr);
    }
}

TEST_F(ArenaGridTest, TheShippedBoardIsFourBySixAndTheDefaultThreeBySix)
{
    EXPECT_EQ(Grid().Width(), 4);
    EXPECT_EQ(Grid().Height(), 6);
    // Half of the six rows are the player's: 4 columns times 3 rows make 12 free cells.
    EXPECT_EQ(Grid().GetFreePositions(ETeam::Player), 12);
    CArena defaults;
    EXPECT_EQ(defaults.gridWidth, 3);
    EXPECT_EQ(defaults.gridHeight, 6);
}

TEST_F(ArenaGridTest, APointAtSquaredDistanceTwoLiesOnNoCell)
{
    // Beside the corner cell, away from every other cell.
    const CArenaGridElement* cell = Grid().GetElement(Vector2Int(0, 0));
    ASSERT_NE(cell, nullptr);
    // The offset (1, 0, 1) has squared length 1 + 1 = 2, which is already outside; the next check,
    // with 1.99, is still inside. The limit itself is excluded.
    EXPECT_EQ(Grid().GetElement(cell->Position - glm::vec3(1.0f, 0.0f, 1.0f)), nullptr);
    EXPECT_EQ(Grid().GetElement(cell->Position - glm::vec3(std::sqrt(1.99f), 0.0f, 0.0f)), cell);
    // Halfway between two cells the first in index order wins.
    EXPECT_EQ(Grid().GetElement(cell->Position + glm::vec3(1.0f, 0.0f, 0.0f)), cell);
}

TEST_F(ArenaGridTest, ThePlayerFillsRowZeroFirstAndTheEnemyItsBackRowFromTheLastColumn)
{
    EXPECT_EQ(Grid().GetFreeElement(ETeam::Player)->PositionGrid, Vector2Int(0, 0));
    EXPECT_EQ(Grid().GetFreeElement(ETeam::Enemy)->PositionGrid, Vector2Int(3, 5));
    ASSERT_NE(Spawn(EUnit::Melee_01, ETeam::Player), nullptr);
    ASSERT_NE(Spawn(EUnit::Melee_01, ETeam::Enemy), nullptr);
    // An occupied cell is skipped and the search moves along the same row: upwards from column 0
    // for the player, downwards from column 3 for the enemy.
    EXPECT_EQ(Grid().GetFreeElement(ETeam::Player)->PositionGrid, Vector2Int(1, 0));
    EXPECT_EQ(Grid().GetFreeElement(ETeam::Enemy)->PositionGrid, Vector2Int(2, 5));
}

TEST_F(ArenaGridTest, TheBossStandsOnTheMiddleLineOfTheSecondRowFromTheBack)
{
    EXPECT_EQ(Grid().GetFreeBossElement()->PositionGrid, Vector2Int(1, 4));
    const CUnitBase* boss = Spawn(EUnit::Boss_01_Spider, ETeam::Enemy);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Blackboard().PositionGrid, Vector2Int(1, 4));
    // With four columns no cell centre lies on x = 0; cell (1, 4) is centred at x = -1. The boss
    // is therefore placed by its own rule for x and not at the centre of its cell.
    EXPECT_FLOAT_EQ(boss->Object().Transform().Position().x, 0.0f);

    // With the boss cell taken the next boss goes to the next free enemy cell, still on the middle line.
    const CUnitBase* second = Spawn(EUnit::Boss_01_Spider, ETeam::Enemy);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Blackboard().PositionGrid, Vector2Int(3, 5));
    EXPECT_FLOAT_EQ(second->Object().Transform().Position().x, 0.0f);

    // The new cells hold no units, so the boss cell is free again although two bosses were spawned
    // before.
    Grid().GenerateGrid(3, 6);
    EXPECT_EQ(Grid().GetFreeBossElement()->PositionGrid, Vector2Int(1, 4));
}

TEST_F(ArenaGridTest, PuttingAUnitOnACellKeepsTheSaveInStep)
{
    CUnitBase* first = Spawn(EUnit::Melee_01, ETeam::Player);
    ASSERT_NE(first, nullptr);
    CArenaGridElement* cell = Grid().GetElement(Vector2Int(0, 0));
    ASSERT_EQ(cell->Unit(), first);
    EXPECT_EQ(rig.SavedUnits().GetUnits(), std::vector<SUnit>{SUnit(EUnit::Melee_01, ETeam::Player, {0, 0})});

    CUnitBase* other = rig.Arena().UnitManager().GetInventoryUnit(EUnit::Range_01);
    ASSERT_NE(other, nullptr);
    // This unit came from GetInventoryUnit and had no cell yet. Setting it over the first one must
    // drop the old record and add the new one, or the save would list two units on cell (0, 0).
    cell->SetUnit(other);
    EXPECT_EQ(rig.SavedUnits().GetUnits(), std::vector<SUnit>{SUnit(EUnit::Range_01, ETeam::Player, {0, 0})});

    // A null unit empties the cell and takes its record out of the save.
    cell->SetUnit(nullptr);
    EXPECT_EQ(cell->Unit(), nullptr);
    EXPECT_TRUE(rig.SavedUnits().GetUnits().empty());
}

TEST_F(ArenaGridTest, ATeamWithoutAFreeCellGetsNoFurtherUnit)
{
    // Twelve spawns use up the enemy's 4 by 3 cells, so the next one finds no place.
    for (int i = 0; i < 12; ++i)
        ASSERT_NE(Spawn(EUnit::Melee_01, ETeam::Enemy), nullptr);
    const size_t onArena = rig.Arena().UnitManager().GetUnits().size();
    CLogCapture log;
    EXPECT_EQ(Spawn(EUnit::Melee_01, ETeam::Enemy), nullptr);
    EXPECT_EQ(rig.Arena().UnitManager().GetUnits().size(), onArena);
    EXPECT_EQ(rig.SavedUnits().GetUnits().size(), 12u);

    // A player unit without a cell goes into the inventory, open from level 7, instead of standing
    // unsaved off the board.
    rig.Progress().SetLevel(CPlayerDataUnits::kInventoryOpensAtLevel);
    for (int i = 0; i < 12; ++i)
        ASSERT_NE(Spawn(EUnit::Melee_01, ETeam::Player), nullptr);
    // The result is null even though the unit is not lost: it exists as an inventory record only,
    // which the count below confirms.
    EXPECT_EQ(Spawn(EUnit::Melee_02, ETeam::Player), nullptr);
    EXPECT_EQ(rig.Arena().UnitManager().GetUnits().size(), onArena + 12);
    int inInventory = 0;
    for (const SUnit& unit : rig.SavedUnits().GetUnits())
        inInventory += unit.IsInInventory() && unit.Unit() == EUnit::Melee_02 ? 1 : 0;
    EXPECT_EQ(inInventory, 1);
}

TEST_F(ArenaGridTest, PlatesShowOnlyOnThePlayersHalf)
{
    Grid().SetGraphics(true);
    // The expected state is the ownership test itself, so enemy cells must stay off even while
    // graphics are switched on.
    for (const CArenaGridElement* cell : Grid().Elements())
        EXPECT_EQ(cell->State, cell->Team == ETeam::Player) << ToText(cell->PositionGrid);
    Grid().SetGraphics(false);
    for (const CArenaGridElement* cell : Grid().Elements())
        EXPECT_FALSE(cell->State);
}

TEST_F(ArenaGridTest, ATapOnAnEnemyCellOrAnEmptyCellStartsNoDrag)
{
    ASSERT_NE(Spawn(EUnit::Melee_01, ETeam::Enemy), nullptr);
    // The first enemy spawned on an empty board stands on (3, 5), so this click hits an occupied
    // enemy cell and the next one an empty player cell.
    Grid().GetElement(Vector2Int(3, 5))->OnPointerClick();
    Grid().GetElement(Vector2Int(0, 0))->OnPointerClick();
    EXPECT_FALSE(rig.Arena().Movement().IsActive());
    // The one record left is the enemy's; a drag would have taken a record away while the unit was
    // held.
    EXPECT_EQ(rig.SavedUnits().GetUnits().size(), 1u);
}
}  // namespace
}  // namespace PexoraTest
