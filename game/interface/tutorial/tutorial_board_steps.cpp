/*
 * Guides the player through merging two ants and bringing the result to the front row. Each
 * Process first checks whether the goal is already met on the board, and otherwise shows one
 * action and listens for added units. An added unit either meets the goal and ends the step or
 * causes a new plan, so the hints follow whatever the player does.
 */
#include "game/interface/tutorial/tutorial_board_steps.h"

#include "game/battle/arena/arena.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_grid_element.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/interface/menu_arena.h"
#include "game/interface/menu_manager.h"
#include "game/interface/tutorial/tutorial_controller.h"
#include "game/model/player_data/player_data_manager.h"

namespace Pexora
{
CArenaGridElement* CTutorialComponentBoard::FindPlayerCell(const CArena& arena, EUnit kind, int nth)
{
    for (CUnitBase* unit : arena.UnitManager().GetUnits())
    {
        if (unit->Blackboard().Team != ETeam::Player || unit->Config().Id() != kind)
            continue;
        // A held unit stands on no cell.
        CArenaGridElement* cell = arena.Grid().GetElement(unit->Blackboard().PositionGrid);
        if (cell == nullptr || cell->Unit() != unit)
            continue;
        // Only units that passed the tests above are counted. With nth 1 the first match lowers it
        // to 0 and the second is returned; with too few matches the result is null.
        if (nth-- == 0)
            return cell;
    }
    return nullptr;
}

bool CTutorialComponentBoard::ReadyToPlay(CMenuArena*& menu, CArena*& arena)
{
    menu = ActiveArenaMenu();
    arena = Arena();
    if (menu != nullptr && arena != nullptr && !IsBattleActive())
        return true;
    // The retry is arranged here, so a caller that gets false simply returns.
    WaitForMenuOpening(EMenuId::Arena);
    return false;
}

bool CTutorialComponentBoard::GuideToMerge(CMenuArena& menu, const CArena& arena)
{
    CArenaGridElement* first = FindPlayerCell(arena, kFirstRank, 0);
    CArenaGridElement* second = FindPlayerCell(arena, kFirstRank, 1);
    Platform::CRectTransform* view = menu.GetArenaView();
    Platform::CRectTransform* buy = menu.GetButtonTransform(EUnitType::Melee);
    // With a single first-rank ant the second cell is null and the buy button is shown. A missing
    // view leads there as well.
    if (first != nullptr && second != nullptr && view != nullptr)
        SwipeBetween(*view, kOffset, *first, *second);
    else if (buy != nullptr)
        PointAt(*buy, CTutorialController::kDefaultOffset, *buy);
    else
    {
        // Fail already waits for the arena menu, so callers add no listener of their own after
        // false.
        Fail("Unknown merge units", EMenuId::Arena);
        return false;
    }
    return true;
}

void CTutorialComponentMergeUnit::Process()
{
    CTutorialComponent::Process();
    CMenuArena* menu = nullptr;
    CArena* arena = nullptr;
    if (!ReadyToPlay(menu, arena))
        return;
    // Merged already, before a restart or while the step waited.
    if (FindPlayerCell(*arena, kSecondRank, 0) != nullptr)
    {
        ChangeState();
        return;
    }
    if (!GuideToMerge(*menu, *arena))
        return;
    // A bought first-rank ant also lands here: with two of them on the board the new plan changes
    // from the buy button to the swipe.
    Listen(Context().PlayerData->Units().OnUnitAdded,
           [this](SUnit unit)
           {
               if (unit.Team() == ETeam::Player && unit.Unit() == kSecondRank)
                   ChangeState();
               else
                   Process();
           });
}

void CTutorialComponentMoveUnit::Process()
{
    CTutorialComponent::Process();
    CMenuManager* menus = Context().Menus;
    // A closing popup no longer counts: its close is what the step waited for.
    auto* popup =
        menus != nullptr ? menus->GetMenu<VelmoEngine::CMenuBase>(ToInt(EMenuId::UnlockedUnit)) : nullptr;
    if (popup != nullptr && popup->IsActive())
    {
        // Lifted so that the popup can be used; the step goes on when it starts closing.
        Controller().ReleaseHighlight();
        Listen(
            menus->OnMenuCloseStartCallback,
            [this](VelmoEngine::CMenuBase& menu)
            {
                if (menu.GetMenuId() == ToInt(EMenuId::UnlockedUnit))
                    Process();
            },
            menus);
        return;
    }
    CMenuArena* menu = nullptr;
    CArena* arena = nullptr;
    if (!ReadyToPlay(menu, arena))
        return;
    CArenaGridElement* cell = FindPlayerCell(*arena, kSecondRank, 0);
    // Already in the front row, for instance after a restart, so there is nothing to show.
    if (cell != nullptr && cell->PositionGrid.y == kFrontRow)
    {
        ChangeState();
        return;
    }
    if (cell == nullptr)
    {
        // The ant to move is gone: make one again first.
        if (GuideToMerge(*menu, *arena))
            Listen(Context().PlayerData->Units().OnUnitAdded, [this](SUnit) { Process(); });
        return;
    }
    // The target is in the ant's own column: from (1, 0) the swipe leads to (1, 2).
    CArenaGridElement* front = arena->Grid().GetElement(Vector2Int(cell->PositionGrid.x, kFrontRow));
    Platform::CRectTransform* view = menu->GetArenaView();
    if (front == nullptr || view == nullptr)
    {
        Fail("Unknown unit", EMenuId::Arena);
        return;
    }
    SwipeBetween(*view, kOffset, *cell, *front);
    // The popup of the merged kind opens after the merge, over this step.
    if (menus != nullptr)
        Listen(
            menus->OnMenuOpenStartCallback,
            [this](VelmoEngine::CMenuBase& menu)
            {
                if (menu.GetMenuId() == ToInt(EMenuId::UnlockedUnit))
                    Process();
            },
            menus);
    // The finished move is recognised through this event too. A second-rank ant reported at y 2
    // ends the step, while one at y 1 gets a new swipe from its new cell.
    Listen(Context().PlayerData->Units().OnUnitAdded,
           [this](SUnit unit)
           {
               if (unit.Team() == ETeam::Player && unit.Unit() == kSecondRank && unit.Position.y == kFrontRow)
                   ChangeState();
               else
                   Process();
           });
}
}  // namespace Pexora
