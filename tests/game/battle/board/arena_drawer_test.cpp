/*
 * Drives the inventory drawer with a simulated pointer and checks three views of a unit against
 * each other: the slot's icon, the unit on the board and the saved units. Start builds the arena
 * and an opened drawer around a given inventory; Press, MoveTo and Release then play a drag, with
 * SlotPoint and CellPoint turning slots and cells into window points. The stored list collects
 * what the drawer reports through its callback, so a test can tell a new store from a unit that
 * merely went back.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/presentation/layout/layout_library.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_grid_element.h"
#include "game/battle/board/arena_movement.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/interface/interface_layout_components.h"
#include "game/interface/inventory/menu_arena_inventory.h"
#include "game/interface/inventory/menu_arena_inventory_core.h"
#include "game/interface/inventory/menu_arena_inventory_item.h"
#include "game/interface/inventory/menu_arena_inventory_unit.h"
#include "platform/files/resource_files.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/battle/arena/arena_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

constexpr const char* kLayouts[] = {"Layouts/Hud/ArenaInventory.json", "Layouts/Hud/ArenaInventoryRow.json",
                                    "Layouts/Hud/ArenaInventorySlot.json"};
// Over the arena, away from the board and from the drawer. [Units: window points]
constexpr glm::vec2 kBesideTheBoard{20.0f, 20.0f};

// The second pair is the inventory slot as row and column; the cell stays at {0, 0}, as the unit
// stands in the drawer.
SUnit InSlot(EUnit kind, Vector2Int slot)
{
    return SUnit(kind, ETeam::Player, {0, 0}, slot);
}

// The arena at the drawer's level with the real drawer built from its layout files, opened.
class ArenaDrawerTest : public ::testing::Test
{
protected:
    // Starts with an empty inventory; a test that needs a filled one calls Start again or adds to
    // the save afterwards.
    void SetUp() override { Start({}); }

    // Can run several times in one test: it replaces the rig and the drawer, so pointers taken
    // from an earlier run are dangling afterwards. The stored list is not cleared.
    void Start(const std::vector<SUnit>& inventory)
    {
        RegisterInterfaceLayoutComponents();
        for (const char* file : kLayouts)
        {
            const std::optional<std::string> text = Platform::CResourceFiles::ReadText(file);
            ASSERT_TRUE(text) << file;
            // Register returns an error or nothing, hence the check for false. The same files are
            // registered again on each Start, so that must succeed as well.
            ASSERT_FALSE(VelmoEngine::CLayoutLibrary::Register(file, *text)) << file;
        }
        rig.reset();  // one world at a time: the old arena goes before the next is made
        rig = std::make_unique<CArenaRig>();
        // The level and the saved units are set before the drawer is initialised and the arena
        // built, so both start from the finished player data.
        rig->Progress().SetLevel(CMenuArenaInventory::kOpenLevel);
        for (const SUnit& unit : inventory)
            rig->SavedUnits().AddUnit(unit);
        Platform::CObject* root = rig->world.Instantiate("Hud/ArenaInventory");
        ASSERT_NE(root, nullptr);
        // This size fixes the scale of the window points; SlotPoint relies on the height of 960.
        root->GetComponent<Platform::CCanvas>()->SetScreenSize({540.0f, 960.0f});
        drawer = root->GetComponentInChildren<CMenuArenaInventory>(true);
        ASSERT_NE(drawer, nullptr);
        drawer->Init({.PlayerData = &rig->playerData,
                      .Input = rig->inputController,
                      .Camera = rig->camera,
                      .Menus = rig->menus,
                      .Badges = {.Resources = &ArenaResources()},
                      .OnUnitStored = [this](EUnit unit) { stored.push_back(unit); }});
        // The context must hold the drawer before Build, which makes the arena from that context.
        rig->context.Inventory = drawer;
        rig->Build();
        // Takes away the units and enemies the level brought along, so the tests start from a
        // clear board and their drops meet just what they placed.
        rig->Arena().UnitManager().Release();
        rig->Arena().Grid().RemoveUnits(ETeam::Enemy);
        rig->Arena().LevelController().ClearEnemies();
        ASSERT_TRUE(rig->menus->IsArenaOpen());
        // Starts the opening move; the 30 steps give it time to finish before the state is
        // checked.
        drawer->TryMoveInventory();
        rig->Step(30);
        ASSERT_EQ(drawer->State(), EInventoryState::Open);
    }

    CMenuArenaInventoryItem& Slot(Vector2Int slot) { return *drawer->Core()->GetItem(slot); }
    EUnit IconAt(Vector2Int slot) { return Slot(slot).unit->ActiveUnit(); }
    // The slot's centre in window points (origin top left).
    glm::vec2 SlotPoint(Vector2Int slot)
    {
        const Platform::CRectTransform& rect = Platform::CRectTransform::Of(Slot(slot).Object());
        const Platform::SRect& local = rect.Rect();
        // Takes the middle of the local rectangle to the canvas, whose y grows upwards.
        const glm::vec2 screen =
            glm::vec2(rect.LocalToScreen() * glm::vec4((local.Min + local.Max) * 0.5f, 0, 1));
        // Flips y for the pointer, which counts from the top: a canvas height of 100 becomes 860.
        return {screen.x, 960.0f - screen.y};
    }
    glm::vec2 CellPoint(Vector2Int cell)
    {
        return rig->ScreenPoint(rig->Arena().Grid().GetElement(cell)->Position);
    }
    // An empty cell gives None, so a test can compare it like an empty slot. The cell itself must
    // exist on the board.
    EUnit KindAt(Vector2Int cell)
    {
        const CUnitBase* unit = rig->Arena().Grid().GetElement(cell)->Unit();
        return unit != nullptr ? unit->Config().Id() : EUnit::None;
    }
    // Such a unit counts among the saved units too, as the occupied-slot test shows with its total
    // of three.
    CUnitBase* Put(EUnit kind, Vector2Int cell)
    {
        return rig->Arena().UnitManager().Spawn(SUnit(kind, ETeam::Player, cell));
    }
    // Press, MoveTo and Release step the world after their event, so that one is handled before
    // the next arrives. Sent together, they would not play as a drag.
    void Press(glm::vec2 at)
    {
        rig->input.PressButton(0, at);
        rig->Step();
    }
    void MoveTo(glm::vec2 to)
    {
        rig->input.MovePointer(to);
        // Several steps give the held unit time to follow the pointer before the release.
        rig->Step(6);
    }
    void Release(glm::vec2 at)
    {
        rig->input.ReleaseButton(0, at);
        rig->Step();
    }
    // The release happens where the move ended, so the drop target is the one last pointed at.
    void Drag(glm::vec2 from, glm::vec2 to)
    {
        Press(from);
        MoveTo(to);
        Release(to);
    }
    std::vector<SUnit> Saved() { return rig->SavedUnits().GetUnits(); }
    bool IsSaved(const SUnit& unit) { return rig->SavedUnits().HasUnit(unit); }

    std::unique_ptr<CArenaRig> rig;
    CMenuArenaInventory* drawer = nullptr;
    std::vector<EUnit> stored;
};

TEST_F(ArenaDrawerTest, RowsFollowTheSavedSlotsAndAreNeverRemoved)
{
    struct SRowsCase
    {
        const char* Name;
        std::vector<SUnit> Units;
        int Rows;
    };
    // Five units fill row 0 from end to end, which calls for one more empty row.
    std::vector<SUnit> fiveInRowZero;
    std::vector<SUnit> full;
    for (int column = 0; column < 5; ++column)
        fiveInRowZero.push_back(InSlot(EUnit::Melee_01, {0, column}));
    // Numbers the slots row by row with five columns: slot 7 becomes row 1, column 2.
    for (int slot = 0; slot < 20; ++slot)
        full.push_back(InSlot(EUnit::Melee_01, {slot / 5, slot % 5}));
    // An empty drawer still shows one row, a unit in row 3 brings the rows above it along, and a
    // full drawer stops at four rather than adding a fifth.
    const SRowsCase cases[] = {
        {"none", {}, 1},
        {"five in row 0", fiveInRowZero, 2},
        {"one in row 3", {InSlot(EUnit::Melee_01, {3, 0})}, 4},
        {"twenty", full, 4},
    };
    for (const SRowsCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Start(c.Units);
        EXPECT_EQ(drawer->Core()->RowCount(), c.Rows);
        for (const SUnit& unit : c.Units)
            EXPECT_EQ(IconAt(unit.Inventory), EUnit::Melee_01);
    }
    // This works on the rig of the last case, the one with twenty units, so that case has to stay
    // last.
    for (int slot = 0; slot < 20; ++slot)
        rig->SavedUnits().RemoveUnit(full[static_cast<size_t>(slot)]);
    // Reads the now empty save again; the four rows stay, although a drawer opened with no units
    // would show one.
    drawer->Core()->InitData();
    EXPECT_EQ(drawer->Core()->RowCount(), 4);
}

TEST_F(ArenaDrawerTest, ADropLandsInASlotOrOnACell)
{
    // slot → slot
    rig->SavedUnits().AddUnit(InSlot(EUnit::Melee_02, {0, 1}));
    Drag(SlotPoint({0, 1}), SlotPoint({0, 3}));
    EXPECT_EQ(IconAt({0, 1}), EUnit::None);
    EXPECT_EQ(IconAt({0, 3}), EUnit::Melee_02);
    EXPECT_EQ(Saved(), std::vector<SUnit>{InSlot(EUnit::Melee_02, {0, 3})});
    // A move to another slot is reported as a store, even though the unit was in the drawer
    // before.
    EXPECT_EQ(stored, std::vector<EUnit>{EUnit::Melee_02});

    // slot → cell
    Drag(SlotPoint({0, 3}), CellPoint({2, 1}));
    EXPECT_EQ(KindAt({2, 1}), EUnit::Melee_02);
    EXPECT_EQ(IconAt({0, 3}), EUnit::None);
    // The save holds this one entry, so the unit was moved out of its slot and not copied.
    EXPECT_EQ(Saved(), std::vector<SUnit>{SUnit(EUnit::Melee_02, ETeam::Player, {2, 1})});

    // cell → slot
    const size_t onArena = rig->Arena().UnitManager().GetUnits().size();
    Drag(CellPoint({2, 1}), SlotPoint({0, 4}));
    EXPECT_EQ(KindAt({2, 1}), EUnit::None);
    EXPECT_EQ(IconAt({0, 4}), EUnit::Melee_02);
    EXPECT_EQ(Saved(), std::vector<SUnit>{InSlot(EUnit::Melee_02, {0, 4})});
    EXPECT_EQ(rig->Arena().UnitManager().GetUnits().size(), onArena - 1) << "the unit went back to its pool";
}

// Two Melee_03 become one Melee_04 on the cell. The save must end with that single entry: a
// leftover slot entry would give the player a unit for nothing.
TEST_F(ArenaDrawerTest, AUnitFromASlotMergesWithAnEqualUnitOnTheBoard)
{
    rig->SavedUnits().AddUnit(InSlot(EUnit::Melee_03, {0, 0}));
    Put(EUnit::Melee_03, {1, 1});
    Drag(SlotPoint({0, 0}), CellPoint({1, 1}));
    EXPECT_EQ(KindAt({1, 1}), EUnit::Melee_04);
    EXPECT_EQ(IconAt({0, 0}), EUnit::None);
    EXPECT_EQ(Saved(), std::vector<SUnit>{SUnit(EUnit::Melee_04, ETeam::Player, {1, 1})});
}

// Tries the refusal from both sides, from a cell and from another slot, since the way back
// differs. Neither the dragged unit nor the one in the slot may change.
TEST_F(ArenaDrawerTest, ADropOnAnOccupiedSlotSendsTheUnitBackWhereItCameFrom)
{
    rig->SavedUnits().AddUnit(InSlot(EUnit::Range_01, {0, 2}));
    rig->SavedUnits().AddUnit(InSlot(EUnit::Melee_05, {0, 4}));
    Put(EUnit::Melee_01, {0, 0});

    Drag(CellPoint({0, 0}), SlotPoint({0, 2}));
    EXPECT_EQ(KindAt({0, 0}), EUnit::Melee_01);
    EXPECT_EQ(IconAt({0, 2}), EUnit::Range_01);

    Drag(SlotPoint({0, 4}), SlotPoint({0, 2}));
    EXPECT_EQ(IconAt({0, 4}), EUnit::Melee_05);
    EXPECT_EQ(IconAt({0, 2}), EUnit::Range_01);
    // Two units in slots and the one on the board: none was lost or doubled.
    EXPECT_EQ(Saved().size(), 3u);
    EXPECT_TRUE(IsSaved(InSlot(EUnit::Melee_05, {0, 4})));
    EXPECT_TRUE(stored.empty()) << "nothing was stored anew";
}

TEST_F(ArenaDrawerTest, TheSaveHoldsALiftedUnitUntilItsDrop)
{
    rig->SavedUnits().AddUnit(InSlot(EUnit::Melee_02, {0, 1}));
    Press(SlotPoint({0, 1}));
    MoveTo(kBesideTheBoard);
    // Makes sure the unit is really held; without it the checks below could pass on a drag that
    // never began.
    ASSERT_TRUE(rig->Arena().Movement().IsActive());
    EXPECT_EQ(IconAt({0, 1}), EUnit::None) << "the icon follows the pointer instead";
    // The entry stays in the save during the drag, so an end of the game at this point would not
    // lose the unit.
    EXPECT_TRUE(IsSaved(InSlot(EUnit::Melee_02, {0, 1})));
    // While held, exactly the slots showing no icon are lit.
    EXPECT_TRUE(Slot({0, 1}).IsSelected());

    // There is neither slot nor cell at this point, so the unit goes home.
    Release(kBesideTheBoard);
    EXPECT_EQ(IconAt({0, 1}), EUnit::Melee_02);
    EXPECT_EQ(Saved(), std::vector<SUnit>{InSlot(EUnit::Melee_02, {0, 1})});
    EXPECT_TRUE(stored.empty()) << "a unit back in its own slot is no new store";
    EXPECT_FALSE(Slot({0, 1}).IsSelected());
}

TEST_F(ArenaDrawerTest, ALiftedUnitWhoseSlotWasTakenMeanwhileFindsAnotherSlot)
{
    rig->SavedUnits().AddUnit(InSlot(EUnit::Melee_02, {0, 1}));
    Press(SlotPoint({0, 1}));
    MoveTo(kBesideTheBoard);
    // Another feature hands out the slot while the unit is held.
    rig->SavedUnits().RemoveUnit(InSlot(EUnit::Melee_02, {0, 1}));
    // The slot now belongs to another unit, and the held one has no entry in the save any more.
    rig->SavedUnits().AddUnit(InSlot(EUnit::Range_01, {0, 1}));

    Release(kBesideTheBoard);
    EXPECT_EQ(IconAt({0, 1}), EUnit::Range_01);
    // The newcomer keeps its slot and the held unit takes a free one, here {0, 0}, where it is
    // saved anew.
    EXPECT_EQ(IconAt({0, 0}), EUnit::Melee_02);
    EXPECT_TRUE(IsSaved(InSlot(EUnit::Melee_02, {0, 0})));
}

TEST_F(ArenaDrawerTest, APauseMidDragPutsTheUnitBackInItsSlotAndSaves)
{
    rig->SavedUnits().AddUnit(InSlot(EUnit::Melee_02, {0, 1}));
    Press(SlotPoint({0, 1}));
    MoveTo(CellPoint({1, 1}));
    ASSERT_TRUE(rig->Arena().Movement().IsActive());

    // The checks follow without a step between, so the drag has to be ended within the pause call
    // itself.
    rig->world.SendAppPause(true);
    EXPECT_FALSE(rig->Arena().Movement().IsActive());
    EXPECT_EQ(IconAt({0, 1}), EUnit::Melee_02);
    // A second manager reading from the same save handler shows that the data was written out and
    // not just changed in memory.
    CPlayerDataManager reloaded(rig->saveHandler, ArenaResources());
    reloaded.Load();
    EXPECT_TRUE(reloaded.Units().HasUnit(InSlot(EUnit::Melee_02, {0, 1})));

    // The pointer is still down after the pause, so its release arrives with no drag to end.
    Release(CellPoint({1, 1}));
    EXPECT_EQ(KindAt({1, 1}), EUnit::None) << "the late release places nothing";
    EXPECT_EQ(Saved(), std::vector<SUnit>{InSlot(EUnit::Melee_02, {0, 1})});
}
}  // namespace
}  // namespace PexoraTest
