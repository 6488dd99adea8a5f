/*
 * Plays the arena through a small state machine that takes one step per Update. Arrange closes a
 * popup, buys units, starts one drag at a time and, when there is nothing to drag, starts the
 * battle. The drag steps feed the scripted pointer and lead back to Arrange; Battle waits for the
 * wheel and Collect records the outcome. Arrange also picks up a battle or a wheel it finds
 * already there. Update belongs after a frame, because the drag steps read what that frame made of
 * the input.
 */
#include "game/battle/arena/autoplay.h"

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/arena/arena_menus.h"
#include "game/battle/arena/arena_reward_wheel.h"
#include "game/battle/arena/arena_services.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_grid_element.h"
#include "game/battle/board/arena_movement.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/model/camera/camera_controller.h"
#include "game/model/economy/economy_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/game_system_manager.h"
#include "platform/input/scripted_input_source.h"
#include "platform/object/world.h"

namespace Pexora
{
namespace
{
constexpr int kLeftButton = 0;
// The basic ants of the two buy buttons.
constexpr EUnit kMeleeUnit = EUnit::Melee_01;
constexpr EUnit kRangeUnit = EUnit::Range_01;
}  // namespace

CAutoplay::CAutoplay(CArena& playedArena, CCameraController& cameraController,
                     Platform::CScriptedInputSource& inputSource, IArenaMenus& menuManager)
    : arena(playedArena),
      camera(cameraController),
      input(inputSource),
      menus(menuManager),
      lastActionTime(playedArena.World().Clock().Time())
{
    arena.LevelController().OnBattleChanged.AddListener({this, &CAutoplay::OnBattleChanged});
}

CAutoplay::~CAutoplay()
{
    // The listener holds a pointer to this object, so it must be removed with the same pair that
    // added it. The arena must still exist here.
    arena.LevelController().OnBattleChanged.RemoveListener({this, &CAutoplay::OnBattleChanged});
}

void CAutoplay::Update()
{
    // A change of step counts as an action. Staying in one step leaves the idle clock running,
    // except where Arrange resets it itself.
    const EStep before = step;
    Step();
    if (step != before)
        lastActionTime = arena.World().Clock().Time();
}

bool CAutoplay::IsStuck() const
{
    // With the last action at 100 s, the player counts as stuck from 160 s on outside a battle,
    // but only from 700 s on during one.
    const double limit = arena.LevelController().IsBattleActive() ? kStuckBattleSeconds : kStuckSeconds;
    return arena.World().Clock().Time() - lastActionTime >= limit;
}

void CAutoplay::Step()
{
    switch (step)
    {
        case EStep::Arrange:
            Arrange();
            break;
        case EStep::DragPress:
        case EStep::DragMove:
        case EStep::DragRelease:
            UpdateDrag();
            break;
        case EStep::Battle:
            // The wheel ends this step, not the battle flag, because the result and the reward are
            // read from the wheel.
            if (IsWheelOpen())
                step = EStep::Collect;
            break;
        case EStep::Collect:
            Collect();
            break;
        default:
            break;
    }
}

void CAutoplay::Arrange()
{
    if (CGameSystemManager* systems = arena.Context().GameSystems;
        systems != nullptr && systems->ActiveSystem() != EGameSystemType::Arena)
    {
        // Back on the world map: its Play button (pressed by whoever drives the player) brings the
        // arena back; the wait there is no idleness of the player's.
        lastActionTime = arena.World().Clock().Time();
        return;
    }
    if (IsWheelOpen())
    {
        step = EStep::Collect;
        return;
    }
    if (arena.LevelController().IsBattleActive())
    {
        step = EStep::Battle;
        return;
    }
    // The buy buttons and Fight are on the arena menu: while it is closed (the wheel just closed, a
    // switch to the world map under way) there is nothing to press.
    if (!menus.IsArenaOpen())
        return;
    // A popup over the arena (a kind just unlocked) is closed first, as a player would.
    if (menus.IsUnlockedUnitOpen())
    {
        menus.CloseUnlockedUnit();
        lastActionTime = arena.World().Clock().Time();
        return;
    }
    // Each call buys one unit at most, so the loop runs until a purchase fails. The price and the
    // buttons shown are looked up anew each time.
    while (TryBuyUnit())
    {
    }
    CArenaGridElement* from = nullptr;
    CArenaGridElement* to = nullptr;
    if (!boardRefused && FindMerge(from, to))
    {
        StartDrag(*from, *to);
        return;
    }
    // The level is read before the start, so the record keeps the level fought at even if the
    // battle moves the progress on. When the start is refused the step stays at Arrange, and the
    // next Update tries again.
    current = SAutoplayBattle{};
    current.Level = arena.Services().PlayerData().Progress().Level();
    if (arena.LevelController().TryStartBattle())
    {
        step = EStep::Battle;
        refusedSince = -1.0;
        boardRefused = false;
    }
}

bool CAutoplay::TryBuyUnit()
{
    IArenaServices& services = arena.Services();
    CPlayerDataManager& playerData = services.PlayerData();
    // The ranged button shows once the tutorial has reached it; of the buttons shown, the cheaper.
    EUnitType type = EUnitType::Melee;
    SCurrency price = services.Economy().ComputeUnitPrice(EUnitType::Melee);
    if (playerData.Progress().TutorialState() >= ETutorialState::BuyUnitRange)
    {
        const SCurrency rangePrice = services.Economy().ComputeUnitPrice(EUnitType::Range);
        // A tie stays with the melee unit: at 40 against 40 melee is bought, at 50 against 40 the
        // ranged one.
        if (rangePrice.Value < price.Value)
        {
            type = EUnitType::Range;
            price = rangePrice;
        }
    }
    if (arena.Grid().IsGridOccupied() || price.Id == ECurrency::None ||
        !playerData.Currency().HaveCurrency(price.Id, price.Value))
        return false;
    // The unit is placed before anything is paid, so a failed spawn costs nothing. The price
    // charged below is the one computed above, before BuyUnit records the purchase.
    if (arena.UnitManager().Spawn(type == EUnitType::Melee ? kMeleeUnit : kRangeUnit, ETeam::Player) ==
        nullptr)
        return false;
    playerData.Progress().BuyUnit(type);
    playerData.Currency().SpendCurrency(price.Id, price.Value);
    return true;
}

bool CAutoplay::FindMerge(CArenaGridElement*& from, CArenaGridElement*& to) const
{
    // Compares each player unit with those in later cells and takes the first pair of the same
    // kind. The later cell is dragged onto the earlier one: equal units in cells 2 and 5 give from
    // 5 and to 2. A kind whose merge result has no pool is skipped. When nothing is found, from
    // and to are left as they were.
    const std::vector<CArenaGridElement*>& cells = arena.Grid().Elements();
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const CUnitBase* first = cells[i] != nullptr ? cells[i]->Unit() : nullptr;
        if (first == nullptr || cells[i]->Team != ETeam::Player ||
            arena.UnitManager().GetPool(first->Config().MergeUnit()) == nullptr)
            continue;
        for (size_t j = i + 1; j < cells.size(); ++j)
        {
            const CUnitBase* second = cells[j] != nullptr ? cells[j]->Unit() : nullptr;
            if (second != nullptr && cells[j]->Team == ETeam::Player &&
                second->Config().Id() == first->Config().Id())
            {
                from = cells[j];
                to = cells[i];
                return true;
            }
        }
    }
    return false;
}

void CAutoplay::StartDrag(const CArenaGridElement& from, const CArenaGridElement& to)
{
    // The positions are copied, so the following steps do not need the cells again.
    dragFrom = from.Position;
    dragTo = to.Position;
    input.PressButton(kLeftButton, ScreenPoint(dragFrom));
    step = EStep::DragPress;
}

void CAutoplay::UpdateDrag()
{
    switch (step)
    {
        case EStep::DragPress:
            // A frame has passed since the press. If the grid reports no movement by now, the
            // press did not pick up the unit.
            if (!arena.Grid().IsMovementActive())
            {
                OnDragRefused();
                break;
            }
            refusedSince = -1.0;
            // The tap has reached the cell; the unit now follows the pointer.
            input.MovePointer(ScreenPoint(dragTo));
            dragFrames = kDragFrames;
            step = EStep::DragMove;
            break;
        case EStep::DragMove:
            // From 6 the counter falls to 5, 4, 3, 2 and 1 while the pointer waits; the sixth
            // Update reaches 0 and drops the unit.
            if (--dragFrames > 0)
                break;
            input.ReleaseButton(kLeftButton, ScreenPoint(dragTo));
            step = EStep::DragRelease;
            break;
        default:
            // Reached one Update after the release, so a frame has handled the drop before Arrange
            // looks at the board again.
            step = EStep::Arrange;
            break;
    }
}

void CAutoplay::OnDragRefused()
{
    input.ReleaseButton(kLeftButton, ScreenPoint(dragFrom));
    step = EStep::DragRelease;
    const double now = arena.World().Clock().Time();
    // Only the first refusal in a row sets the time. With refusals from 10.0 s on, one at 12.9 s
    // still allows another try, and one at 13.0 s ends the dragging until a battle starts. An
    // accepted press clears the time.
    if (refusedSince < 0.0)
        refusedSince = now;
    boardRefused = now - refusedSince >= kBoardRefusedSeconds;
}

bool CAutoplay::IsWheelOpen() const
{
    const IArenaRewardWheel* wheel = menus.ArenaWheel();
    return wheel != nullptr && wheel->IsOpen();
}

void CAutoplay::Collect()
{
    if (!IsWheelOpen())
    {
        step = EStep::Arrange;
        return;
    }
    IArenaRewardWheel& wheel = *menus.ArenaWheel();
    // The result and the reward are copied before DiscardReward closes the wheel, while the coins
    // are read after it so that they include the payment.
    current.Result = wheel.BattleResult();
    current.Reward = wheel.BattleReward().Value;
    wheel.DiscardReward();
    current.CoinsAfter = arena.Services().PlayerData().Currency().GetCurrency(ECurrency::SoftCurrency).Value;
    battles.push_back(current);
    if (OnBattleReported)
        OnBattleReported(current);
    step = EStep::Arrange;
}

glm::vec2 CAutoplay::ScreenPoint(const glm::vec3& world) const
{
    // The depth is dropped, as the pointer needs only the two screen coordinates.
    const glm::vec3 screen = camera.GameCamera()->WorldToScreenPoint(world);
    return glm::vec2(screen.x, screen.y);
}

void CAutoplay::OnBattleChanged(bool active)
{
    // At the battle's end, before the units go back to their pools.
    if (!active)
        current.Completeness = arena.LevelController().ComputeCompleteness();
}
}  // namespace Pexora
