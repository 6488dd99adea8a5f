/*
 * Plays whole drags on the arena and checks what each leaves on the board, in the drawer and in
 * the save. Pointer presses, moves and releases go through the rig's input and take effect when
 * the rig steps; a unit is then held until the drop or until something ends the round. A fake
 * inventory stands in for the drawer and writes to the same saved units as the board, so a unit's
 * record can be followed from slot to cell and back. Board and save have to agree once no unit is
 * held.
 */
#include <algorithm>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_grid_element.h"
#include "game/battle/board/arena_inventory.h"
#include "game/battle/board/arena_movement.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/interface/unlocked_unit/menu_unlocked_unit.h"
#include "tests/game/battle/arena/arena_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

// A drawer with one row of slots; the pointer is "over" a slot when a test says so.
class CFakeInventory final : public IArenaInventory
{
public:
    // Hands over the unit in the slot chosen by the test and reports that slot through the
    // reference. With no slot pressed, or an empty one, it returns None and leaves the argument
    // untouched.
    EUnit TryRemoveUnit(Vector2Int& slot) override
    {
        if (!PressedSlot || !Units.contains(*PressedSlot))
            return EUnit::None;
        slot = *PressedSlot;
        const EUnit kind = Units[slot];
        Units.erase(slot);
        // The record stays saved until the drop.
        TakenFrom = slot;
        return kind;
    }
    // The unit goes to DropSlot if the test set one, otherwise back to the slot it was taken from,
    // otherwise to (0, 0). A refusal returns before anything changes, so the old record and
    // TakenFrom survive it.
    bool TryAddUnit(const CUnitBase& unit) override
    {
        if (!Accepts)
            return false;
        const Vector2Int slot = DropSlot.value_or(TakenFrom.value_or(Vector2Int(0, 0)));
        // A unit that changes slots still has its record under the old one. Without this removal
        // it would be saved twice, once for each slot.
        if (TakenFrom && *TakenFrom != slot)
            Saved->RemoveUnit(unit.GetPlayerData(*TakenFrom));
        Units[slot] = unit.Config().Id();
        Saved->AddUnit(unit.GetPlayerData(slot));
        TakenFrom.reset();
        return true;
    }
    void TryCloseInventory() override { ++CloseRequests; }
    void UpdateInventory(const CUnitBase* unit) override
    {
        // A null unit ends the pending take, so a later TryAddUnit no longer falls back to that
        // slot.
        if (unit == nullptr)
            TakenFrom.reset();
    }

    CPlayerDataUnits* Saved = nullptr;
    // The map takes its ordering as a function pointer, passed in here: by x first, then by y. Two
    // slots count as the same key only when both coordinates match.
    std::map<Vector2Int, EUnit, bool (*)(const Vector2Int&, const Vector2Int&)> Units{
        [](const Vector2Int& a, const Vector2Int& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }};
    std::optional<Vector2Int> PressedSlot;
    std::optional<Vector2Int> DropSlot;
    std::optional<Vector2Int> TakenFrom;
    bool Accepts = true;
    int CloseRequests = 0;
};

class ArenaMovementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both pointers are set before Build, so the arena is built with the fake drawer already
        // in the context and the drawer can already reach the save.
        inventory.Saved = &rig.playerData.Units();
        rig.context.Inventory = &inventory;
        rig.Build();
        rig.Arena().UnitManager().Release();
        rig.Arena().Grid().RemoveUnits(ETeam::Enemy);
        rig.Arena().LevelController().ClearEnemies();
    }

    CArenaGrid& Grid() { return rig.Arena().Grid(); }
    glm::vec3 CellCentre(Vector2Int cell) { return Grid().GetElement(cell)->Position; }
    // Spawns onto a given cell instead of the next free one, which lets a test choose the origin
    // and the target of a drag.
    CUnitBase* Put(EUnit kind, Vector2Int cell)
    {
        CUnitBase* unit = rig.Arena().UnitManager().Spawn(SUnit(kind, ETeam::Player, cell));
        EXPECT_NE(unit, nullptr);
        return unit;
    }
    // An empty cell reads as None, so expectations can name an empty cell and a unit kind in the
    // same way.
    EUnit KindAt(Vector2Int cell)
    {
        const CUnitBase* unit = Grid().GetElement(cell)->Unit();
        return unit != nullptr ? unit->Config().Id() : EUnit::None;
    }
    std::vector<SUnit> Saved() { return rig.SavedUnits().GetUnits(); }

    // Declared before the rig and so destroyed after it, because the rig's context holds a pointer
    // to this object.
    CFakeInventory inventory;
    CArenaRig rig;
};

// One drop from the origin cell: what is dragged, what waits at the target, and which kinds both
// cells hold afterwards. For a drop beside the board ExpectedTarget is not checked, as there is no
// cell to look at.
struct SDropCase
{
    const char* Name;
    EUnit Dragged;
    EUnit Target;  // None: the target cell is empty
    Vector2Int TargetCell;
    glm::vec3 Offside;  // a drop point that lies on no cell, used when TargetCell is (-1, -1)
    EUnit ExpectedOrigin;
    EUnit ExpectedTarget;
};

TEST_F(ArenaMovementTest, ADropFromTheBoardMergesSwapsMovesOrReturns)
{
    const Vector2Int origin{0, 0};
    const Vector2Int beside{-1, -1};
    // Two Melee_03 leave the origin empty and a Melee_04 on the target. Two Melee_20 have no
    // higher rank to become, so each cell still shows Melee_20. A different kind trades places
    // with the dragged unit, while an enemy cell or a point off the board sends the unit home.
    const SDropCase cases[] = {
        {"own cell", EUnit::Melee_03, EUnit::None, origin, {}, EUnit::Melee_03, EUnit::Melee_03},
        {"enemy cell", EUnit::Melee_03, EUnit::None, {1, 4}, {}, EUnit::Melee_03, EUnit::None},
        {"beside the board",
         EUnit::Melee_03,
         EUnit::None,
         beside,
         {0.0f, 0.0f, -14.0f},
         EUnit::Melee_03,
         EUnit::None},
        {"empty player cell", EUnit::Melee_03, EUnit::None, {2, 1}, {}, EUnit::None, EUnit::Melee_03},
        {"equal unit", EUnit::Melee_03, EUnit::Melee_03, {2, 1}, {}, EUnit::None, EUnit::Melee_04},
        {"other kind", EUnit::Melee_03, EUnit::Range_01, {2, 1}, {}, EUnit::Range_01, EUnit::Melee_03},
        {"equal top rank", EUnit::Melee_20, EUnit::Melee_20, {2, 1}, {}, EUnit::Melee_20, EUnit::Melee_20},
    };
    for (const SDropCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The drawer refuses units here, so a drop beside the board has to end on the origin cell
        // and cannot vanish into a slot.
        inventory.Accepts = false;
        Put(c.Dragged, origin);
        if (c.Target != EUnit::None)
            Put(c.Target, c.TargetCell);
        const glm::vec3 drop = c.TargetCell == beside ? c.Offside : CellCentre(c.TargetCell);
        rig.Drag(CellCentre(origin), drop);

        EXPECT_FALSE(rig.Arena().Movement().IsActive());
        EXPECT_EQ(KindAt(origin), c.ExpectedOrigin);
        if (c.TargetCell != beside)
        {
            EXPECT_EQ(KindAt(c.TargetCell), c.ExpectedTarget);
        }
        // The save mirrors the board.
        std::vector<SUnit> board;
        for (const CArenaGridElement* cell : Grid().Elements())
            if (cell->Unit() != nullptr)
                board.push_back(cell->Unit()->GetPlayerData());
        // Equal sizes rule out leftover records, such as that of a unit used up by a merge.
        EXPECT_EQ(Saved().size(), board.size());
        for (const SUnit& unit : board)
            EXPECT_NE(std::find(Saved().begin(), Saved().end(), unit), Saved().end()) << unit.ToString();

        // The cases share one rig, so each must leave the board and the save empty for the next.
        // RemoveUnits comes first and clears the player's cells; the units then go back to their
        // pools.
        Grid().RemoveUnits(ETeam::Player);
        rig.Arena().UnitManager().Release();
        ASSERT_TRUE(Saved().empty());
    }
}

TEST_F(ArenaMovementTest, AMergeIntoANewKindOpensTheUnlockedUnitPopupOnce)
{
    // Four equal units allow two separate merges into the same kind: the first makes Melee_04 new,
    // the second finds it already owned.
    Put(EUnit::Melee_03, {0, 0});
    Put(EUnit::Melee_03, {1, 0});
    Put(EUnit::Melee_03, {2, 0});
    Put(EUnit::Melee_03, {3, 0});
    ASSERT_FALSE(rig.SavedUnits().ContainsUnit(EUnit::Melee_04));

    rig.Drag(CellCentre({0, 0}), CellCentre({1, 0}));
    EXPECT_EQ(KindAt({1, 0}), EUnit::Melee_04);
    EXPECT_EQ(rig.services.Count(EAudio::NewAnt), 1);
    auto* popup = rig.menus->GetMenu<CMenuUnlockedUnit>(ToInt(EMenuId::UnlockedUnit));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsActive());
    EXPECT_EQ(popup->Unit(), EUnit::Melee_04);
    EXPECT_TRUE(rig.SavedUnits().ContainsUnit(EUnit::Melee_04));
    EXPECT_EQ(rig.Log, std::vector<std::string>{"MergeUnit Melee_04"});

    // The popup is closed by hand, so that finding it inactive after the second merge means it was
    // not opened again.
    rig.menus->CloseMenu(ToInt(EMenuId::UnlockedUnit));
    rig.Drag(CellCentre({2, 0}), CellCentre({3, 0}));
    EXPECT_EQ(KindAt({3, 0}), EUnit::Melee_04);
    // One Merge sound after two merges shows that the first played NewAnt in its place, not both.
    EXPECT_EQ(rig.services.Count(EAudio::Merge), 1);
    EXPECT_EQ(rig.services.Count(EAudio::NewAnt), 1);
    EXPECT_FALSE(popup->IsActive()) << "a kind owned already opens no popup";
}

TEST_F(ArenaMovementTest, WhileAUnitIsHeldTheInterfaceIsBlockedAndASecondPressStartsNothing)
{
    Put(EUnit::Melee_01, {0, 0});
    rig.input.PressButton(0, rig.ScreenPoint(CellCentre({0, 0})));
    rig.Step();
    ASSERT_TRUE(rig.Arena().Movement().IsActive());
    EXPECT_TRUE(rig.gameScreen->IsUiInputBlocked());
    EXPECT_TRUE(Saved().empty()) << "the held unit's record is away while it is held";
    // The count is taken after the first press, so the comparison below covers the second press
    // alone.
    const int closes = inventory.CloseRequests;
    inventory.PressedSlot = Vector2Int(0, 0);
    inventory.Units[Vector2Int(0, 0)] = EUnit::Range_01;
    // The call goes straight to the movement while the first unit is still held. The slot is
    // filled and marked as pressed, so a press that got through would take Range_01 out of the
    // drawer.
    rig.Arena().Movement().OnPointerDown(EInputKeyState::Down);
    EXPECT_EQ(inventory.Units.size(), 1u);
    EXPECT_EQ(inventory.CloseRequests, closes);

    // Dropping on the cell it came from returns the unit, which unblocks the interface and brings
    // its record back.
    rig.input.ReleaseButton(0, rig.ScreenPoint(CellCentre({0, 0})));
    rig.Step();
    EXPECT_FALSE(rig.gameScreen->IsUiInputBlocked());
    EXPECT_EQ(Saved().size(), 1u);
}

TEST_F(ArenaMovementTest, APressOnEmptyGroundClosesTheDrawerAndOneOnAUnitLeavesItOpen)
{
    Put(EUnit::Melee_01, {0, 0});
    // Cell (1, 1) holds no unit, so it counts as empty ground even though it is on the board.
    rig.input.PressButton(0, rig.ScreenPoint(CellCentre({1, 1})));
    rig.Step();
    rig.input.ReleaseButton(0, rig.ScreenPoint(CellCentre({1, 1})));
    rig.Step();
    EXPECT_EQ(inventory.CloseRequests, 1);

    rig.Drag(CellCentre({0, 0}), CellCentre({0, 0}));
    EXPECT_EQ(inventory.CloseRequests, 1);
}

TEST_F(ArenaMovementTest, AUnitFromTheInventoryGoesOnAnEmptyCellOrBackIntoTheDrawer)
{
    // The save and the fake keep separate lists, so a unit in the drawer has to be entered in
    // both, under the same slot (1, 2).
    rig.SavedUnits().AddUnit(SUnit(EUnit::Melee_02, ETeam::Player, {0, 0}, {1, 2}));
    inventory.Units[Vector2Int(1, 2)] = EUnit::Melee_02;
    inventory.PressedSlot = Vector2Int(1, 2);

    // The drag starts at a point that lies on no cell, so the press falls through to the drawer.
    // The fake ignores where the pointer is and hands out PressedSlot.
    rig.Drag(glm::vec3(0.0f, 0.0f, -14.0f), CellCentre({2, 2}));
    EXPECT_EQ(KindAt({2, 2}), EUnit::Melee_02);
    // The record with slot (1, 2) has been replaced by one that names only the cell; keeping both
    // would give the player a second unit.
    EXPECT_EQ(Saved(), std::vector<SUnit>{SUnit(EUnit::Melee_02, ETeam::Player, {2, 2})});

    // Onto a unit of another kind it goes back into the drawer, out of the arena.
    Put(EUnit::Range_01, {3, 2});
    rig.Drag(CellCentre({2, 2}), CellCentre({2, 2}));  // leaves it where it is
    inventory.Units[Vector2Int(0, 1)] = EUnit::Melee_05;
    rig.SavedUnits().AddUnit(SUnit(EUnit::Melee_05, ETeam::Player, {0, 0}, {0, 1}));
    inventory.PressedSlot = Vector2Int(0, 1);
    const size_t onArena = rig.Arena().UnitManager().GetUnits().size();
    rig.Drag(glm::vec3(0.0f, 0.0f, -14.0f), CellCentre({3, 2}));
    EXPECT_EQ(KindAt({3, 2}), EUnit::Range_01);
    // No DropSlot is set, so the fake puts the unit back where it was taken from, slot (0, 1).
    EXPECT_EQ(inventory.Units.at(Vector2Int(0, 1)), EUnit::Melee_05);
    // The held unit was taken onto the arena for the drag and has to leave it again, which brings
    // the count back to its value before the press.
    EXPECT_EQ(rig.Arena().UnitManager().GetUnits().size(), onArena);
}

TEST_F(ArenaMovementTest, AnInventoryUnitTheDrawerRefusesGoesBackToItsSlot)
{
    rig.SavedUnits().AddUnit(SUnit(EUnit::Melee_02, ETeam::Player, {0, 0}, {1, 2}));
    inventory.Units[Vector2Int(1, 2)] = EUnit::Melee_02;
    inventory.PressedSlot = Vector2Int(1, 2);
    inventory.Accepts = false;
    Put(EUnit::Range_01, {0, 0});
    const size_t onArena = rig.Arena().UnitManager().GetUnits().size();

    // Both ends lie off the board and the drawer refuses the unit, so neither a cell nor
    // TryAddUnit can take it. Only the record for slot (1, 2) can keep it.
    rig.Drag(glm::vec3(0.0f, 0.0f, -14.0f), glm::vec3(0.0f, 0.0f, -14.0f));
    EXPECT_NE(
        std::find(Saved().begin(), Saved().end(), SUnit(EUnit::Melee_02, ETeam::Player, {0, 0}, {1, 2})),
        Saved().end());
    EXPECT_EQ(rig.Arena().UnitManager().GetUnits().size(), onArena) << "no unsaved unit stays on the arena";
}

// The player's saved units, ordered by cell.
std::vector<SUnit> PlayerUnits(std::vector<SUnit> units)
{
    // Enemy units are saved in the same list and may be there after a restart, so they are dropped
    // before comparing. Sorting then makes the comparison independent of the order in which
    // records were written.
    std::erase_if(units, [](const SUnit& unit) { return unit.Team() != ETeam::Player; });
    std::sort(
        units.begin(), units.end(),
        [](const SUnit& a, const SUnit& b)
        { return a.Position.x != b.Position.x ? a.Position.x < b.Position.x : a.Position.y < b.Position.y; });
    return units;
}

// The action is a plain function pointer, which works because the lambdas in the table capture
// nothing and receive the rig as an argument.
struct SInterruptCase
{
    const char* Name;
    void (*Interrupt)(CArenaRig& rig);
    bool StaysOnBoard;  // leaving the arena empties the board; the save keeps the unit
};

// Anything that ends the round under a held unit puts it back and saves it first; the drop that follows
// touches nothing.
TEST_F(ArenaMovementTest, APauseOrTheArenaLeftOrRestartedWhileAUnitIsHeldPutsItBackAndSavesIt)
{
    const SInterruptCase cases[] = {
        {"pause", [](CArenaRig& r) { r.world.SendAppPause(true); }, true},
        {"arena left", [](CArenaRig& r) { r.Arena().Release(); }, false},
        {"round restarted", [](CArenaRig& r) { r.Arena().LevelController().Enable(); }, true},
    };
    for (const SInterruptCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        rig.Arena().UnitManager().Release();
        Grid().ReleaseUnits();
        // The records are removed one by one from a copy of the list, since RemoveUnit changes the
        // stored one. The previous case leaves its units in the save on purpose.
        for (const SUnit& unit : Saved())
            rig.SavedUnits().RemoveUnit(unit);
        // Two equal units make a wrong drop visible: if the held one still reached (3, 2), they
        // would merge there.
        Put(EUnit::Melee_04, {1, 1});
        Put(EUnit::Melee_04, {3, 2});
        rig.input.PressButton(0, rig.ScreenPoint(CellCentre({1, 1})));
        rig.Step();
        // The pointer already rests over the other unit when the interruption comes, so the unit
        // must return to (1, 1) and not settle under the pointer.
        rig.input.MovePointer(rig.ScreenPoint(CellCentre({3, 2})));
        rig.Step(3);
        ASSERT_TRUE(rig.Arena().Movement().IsActive());

        c.Interrupt(rig);
        EXPECT_FALSE(rig.Arena().Movement().IsActive());
        EXPECT_EQ(KindAt({1, 1}), c.StaysOnBoard ? EUnit::Melee_04 : EUnit::None);
        const std::vector<SUnit> expected{SUnit(EUnit::Melee_04, ETeam::Player, {1, 1}),
                                          SUnit(EUnit::Melee_04, ETeam::Player, {3, 2})};
        // A second manager loads from the same save handler, which proves that the records were
        // written out and not just changed in memory.
        CPlayerDataManager reloaded(rig.saveHandler, ArenaResources());
        reloaded.Load();
        EXPECT_EQ(PlayerUnits(reloaded.Units().GetUnits()), expected);

        const std::vector<CUnitBase*> onArena = rig.Arena().UnitManager().GetUnits();
        rig.input.ReleaseButton(0, rig.ScreenPoint(CellCentre({3, 2})));
        rig.Step();
        EXPECT_EQ(rig.Arena().UnitManager().GetUnits(), onArena) << "the late drop merges nothing";
        EXPECT_EQ(KindAt({3, 2}), c.StaysOnBoard ? EUnit::Melee_04 : EUnit::None);
        EXPECT_EQ(PlayerUnits(Saved()), expected);
    }
}
}  // namespace
}  // namespace PexoraTest
