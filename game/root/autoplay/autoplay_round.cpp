/*
 * Plays the round one step per call, in a fixed order of priority, and starts again from the top
 * on the next call with the board read anew. A step that presses or drags ends the call, because
 * the finger holds a single gesture and a second one would overwrite it; for the same reason Play
 * should be called only while the finger is idle. The goHome, fetched and stored flags carry what
 * must be remembered between calls.
 */
#include "game/root/autoplay/autoplay_round.h"

#include <vector>

#include <glm/geometric.hpp>

#include "game/battle/arena/arena.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_grid_element.h"
#include "game/interface/inventory/menu_arena_inventory_item.h"
#include "game/model/economy/economy_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/root/autoplay/autoplay_board.h"
#include "game/root/autoplay/autoplay_drawer.h"
#include "game/root/autoplay/autoplay_finger.h"
#include "game/root/autoplay/autoplay_nodes.h"
#include "game/root/autoplay/autoplay_screen.h"
#include "platform/object/object.h"
#include "platform/ui/canvas_group.h"

namespace Pexora
{
namespace
{
// Screen movement of the board below which it counts as standing still. [Units: window points]
constexpr float kSteadyDistance = 0.5f;
}  // namespace

bool CAutoplayRound::Play(const CArena& arena)
{
    if (TryGoHome() || TryBuy(arena))
        return false;
    // A drag is aimed at where the units stand on the screen now: not while the camera still moves.
    if (!IsBoardSteady(arena))
        return false;
    // Merging goes first because it can free cells: the drawer should take a unit only from a
    // board that is full with nothing left to merge.
    if (TryMerge(arena) || TryUseDrawer(arena))
        return false;
    if (!finger.TryPress(EMenuId::Arena, AutoplayNodes::kFight))
        return false;
    // Cleared only once Fight was really pressed, so a refused press does not grant the drawer's
    // moves a second time in one round.
    fetched = false;
    stored = false;
    return true;
}

bool CAutoplayRound::TryGoHome()
{
    if (!goHome)
        return false;
    // Until it is unlocked the button only names the level that unlocks it.
    const Platform::CObject* lock = screen.MenuNode(EMenuId::Arena, AutoplayNodes::kHomeLock);
    const Platform::CCanvasGroup* lockShown =
        lock != nullptr ? lock->GetComponent<Platform::CCanvasGroup>() : nullptr;
    if (lockShown != nullptr && lockShown->Alpha() > 0.0f)
    {
        // Dropping the wish lets the round go on to buying and fighting.
        goHome = false;
        return false;
    }
    // A failed press keeps the wish for the next call, while this call goes on with the round.
    goHome = !finger.TryPress(EMenuId::Arena, AutoplayNodes::kHome);
    return !goHome;
}

bool CAutoplayRound::TryBuy(const CArena& arena)
{
    if (CAutoplayBoard(arena).IsFull())
        return false;
    // Of the buttons shown, the cheaper; the melee one on a tie.
    const struct
    {
        EUnitType Type;
        const char* Node;
    } buttons[] = {{EUnitType::Melee, AutoplayNodes::kBuyMelee},
                   {EUnitType::Range, AutoplayNodes::kBuyRange}};
    Platform::CObject* cheapest = nullptr;
    SCurrency price;
    for (const auto& button : buttons)
    {
        Platform::CObject* node = screen.MenuNode(EMenuId::Arena, button.Node);
        const SCurrency buttonPrice = economy.ComputeUnitPrice(button.Type);
        // A button that cannot be pressed does not compete: with range at 40 but covered and melee
        // at 50, melee is chosen.
        if (node != nullptr && screen.IsPressable(*node) &&
            (cheapest == nullptr || buttonPrice.Value < price.Value))
        {
            cheapest = node;
            price = buttonPrice;
        }
    }
    // Without the coins the button offers an ad instead: the player does not take it.
    if (cheapest == nullptr || price.Id == ECurrency::None ||
        !playerData.Currency().HaveCurrency(price.Id, price.Value))
        return false;
    return finger.TryPress(cheapest);
}

bool CAutoplayRound::TryMerge(const CArena& arena)
{
    CArenaGridElement* from = nullptr;
    CArenaGridElement* to = nullptr;
    if (!CAutoplayBoard(arena).FindMerge(from, to))
        return false;
    finger.Drag(screen.PointOf(from->Position), screen.PointOf(to->Position));
    return true;
}

bool CAutoplayRound::TryUseDrawer(const CArena& arena)
{
    if (!drawer.IsAvailable())
        return false;
    // Counts as a step, so that Fight is not pressed and no drag is aimed at slots still moving.
    if (drawer.IsSliding())
        return true;
    const CAutoplayBoard board(arena);
    CMenuArenaInventoryItem* fetchFrom = nullptr;
    CArenaGridElement* fetchTo = nullptr;
    // Stops at the first slot with a partner on the board. When none has one, fetchFrom may still
    // point at the last slot looked at, so fetchTo alone tells whether there is a move.
    for (int i = 0; !fetched && fetchTo == nullptr && i < drawer.SlotCount(); ++i)
        if (CMenuArenaInventoryItem* slot = drawer.Slot(i); slot != nullptr && slot->HasUnit())
        {
            fetchFrom = slot;
            fetchTo = board.FindMergePartner(CAutoplayDrawer::KindIn(*slot));
        }
    CMenuArenaInventoryItem* storeIn = !stored && board.IsFull() ? drawer.FindFreeSlot() : nullptr;
    CArenaGridElement* storeFrom = storeIn != nullptr ? board.FindWeakest() : nullptr;
    // With no move left an open drawer is shut, which takes a call of its own; a closed one gives
    // false and lets the round reach Fight.
    if (fetchTo == nullptr && storeFrom == nullptr)
        return drawer.IsOpen() && finger.TryPress(drawer.Header());
    // This call only opens the drawer. The move is searched for again on a later call, once the
    // slide is over.
    if (!drawer.IsOpen())
        return finger.TryPress(drawer.Header());
    if (fetchTo != nullptr)
    {
        finger.Drag(screen.PointOf(fetchFrom->Object()), screen.PointOf(fetchTo->Position));
        // Set as the drag starts, whether or not the drop succeeds, so a drop that is refused
        // cannot repeat forever. The next call may then store a unit.
        fetched = true;
        return true;
    }
    finger.Drag(screen.PointOf(storeFrom->Position), screen.PointOf(storeIn->Object()));
    stored = true;
    return true;
}

bool CAutoplayRound::IsBoardSteady(const CArena& arena)
{
    const std::vector<CArenaGridElement*>& cells = arena.Grid().Elements();
    if (cells.empty() || cells.front() == nullptr)
        return true;
    const glm::vec2 point = screen.PointOf(cells.front()->Position);
    // Only the first cell is followed. A move from (100, 200) to (100.3, 200) is steady, one to
    // (100.6, 200) is not.
    const bool steady = glm::distance(point, lastBoardPoint) < kSteadyDistance;
    // Kept on unsteady looks too, so each look is compared with the one just before it.
    lastBoardPoint = point;
    return steady;
}
}  // namespace Pexora
