/*
 * Plays the game through scripted input, choosing at most one line of action per update. Update
 * advances the finger, attaches to a newly made arena and, once the finger is idle, lets Play
 * choose in order: tutorial, reward wheel, popups, then the world map or the arena. A battle's
 * record fills in stages in the shared current: the level when a round starts, the completeness
 * when the battle ends, the result when the wheel opens, and the coins when it has closed.
 */
#include "game/root/autoplay/autoplay.h"

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_controller.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/arena/arena_reward_wheel.h"
#include "game/interface/menu_manager.h"
#include "game/interface/tutorial/tutorial_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/game_platform.h"
#include "game/model/systems/game_system_manager.h"
#include "game/root/autoplay/autoplay_nodes.h"
#include "game/root/game_controller.h"
#include "platform/ads/ad_sdk.h"
#include "platform/object/object.h"
#include "platform/object/world.h"

namespace Pexora
{
CAutoplay::CAutoplay(CGameController& gameController, Platform::CScriptedInputSource& input)
    : game(gameController),
      screen(*gameController.MenuManager(), *gameController.CameraController(), input,
             SGamePlatform::Get().UiRaycaster),
      finger(input, screen),
      drawer(gameController.ArenaInventory()),
      round(screen, finger, drawer, *gameController.EconomyController(), *gameController.PlayerDataManager()),
      worldMap(*gameController.MenuManager(), screen, finger),
      upgrades(*gameController.MenuManager(), finger, *gameController.PlayerDataManager()),
      treasureHunt(*gameController.MenuManager(), finger),
      popups(*gameController.MenuManager(), screen, finger),
      offers(screen, finger),
      lastProgressTime(Now())
{
    // These two menus have players of their own, which the popups hand over to.
    popups.TakeWith(EMenuId::Upgrade, upgrades);
    popups.TakeWith(EMenuId::TreasureHunt, treasureHunt);
    // An ad the player asks for plays to its end at once, so a run does not wait on ads.
    Platform::CAdSdk::Current().SetAnswerMode(Platform::EAdSdkAnswerMode::Instant);
}

CAutoplay::~CAutoplay()
{
    // The listener points at this object, so it must not stay registered beyond it.
    if (arena != nullptr)
        arena->LevelController().OnBattleChanged.RemoveListener({this, &CAutoplay::OnBattleChanged});
}

void CAutoplay::Update()
{
    // Advanced first, so a gesture that ends in this update frees the finger for the next choice
    // at once. The arena is watched even while the finger is busy, so that no battle change is
    // missed.
    finger.Update();
    WatchArena();
    if (!finger.IsBusy())
        Play();
}

bool CAutoplay::IsStuck() const
{
    const bool battle = arena != nullptr && arena->LevelController().IsBattleActive();
    // Counted from construction or the last battle change. Presses do not reset it, so a player
    // tapping in circles still ends up stuck.
    return Now() - lastProgressTime >= (battle ? kStuckBattleSeconds : kStuckSeconds);
}

void CAutoplay::Play()
{
    if (FollowTutorial())
        return;
    const CGameSystemManager& systems = *game.GameSystemManager();
    const bool inArena = systems.ActiveSystem() == EGameSystemType::Arena && arena != nullptr;
    // The wheel first: the battle's reward is what it pays, before any popup's.
    if ((inArena && PlayWheel()) || popups.Play(Now()))
        return;
    if (systems.ActiveSystem() == EGameSystemType::World && !systems.IsSwitchingTo(EGameSystemType::Arena))
        worldMap.Play();
    else if (inArena)
        PlayArena();
}

bool CAutoplay::FollowTutorial()
{
    const CTutorialController* tutorial = game.TutorialController();
    Platform::CObject* target = tutorial != nullptr ? tutorial->HighlightedTarget() : nullptr;
    if (target == nullptr)
        return false;
    // A drag step without a source makes no gesture but still returns true, which holds back the
    // rest of the play until the tutorial moves on.
    if (!tutorial->IsDragStep())
        finger.Tap(screen.PointOf(*target));
    else if (Platform::CObject* source = tutorial->DragSource())
        finger.Drag(screen.PointOf(*source), screen.PointOf(*target));
    return true;
}

void CAutoplay::PlayArena()
{
    CMenuManager& menus = *game.MenuManager();
    if (arena->LevelController().IsBattleActive() || menus.IsOtherMenuProcessing())
        return;
    // A popup over the arena (a kind just unlocked) is closed first, as a player would.
    if (menus.IsUnlockedUnitOpen())
    {
        finger.TryPress(EMenuId::UnlockedUnit, AutoplayNodes::kUnlockedUnitClose);
        return;
    }
    if (!screen.IsOpen(EMenuId::Arena) || offers.Play(*arena, Now()))
        return;
    // Read before the round acts, so the record keeps the level from before its presses.
    const int level = game.PlayerDataManager()->Progress().Level();
    if (round.Play(*arena))
    {
        // A fresh record for the battle the round has just started; whatever the last one left is
        // dropped.
        current = SAutoplayBattle{};
        current.Level = level;
    }
}

bool CAutoplay::PlayWheel()
{
    CMenuManager& menus = *game.MenuManager();
    // Up from its opening to the end of its closing, the paying in between.
    if (!menus.IsMenuActive(ToInt(EMenuId::ArenaWheel)))
    {
        // The wheel was seen and is now gone, so its payment is complete and the battle can be
        // reported, once.
        if (wheelSeen)
            ReportBattle();
        return false;
    }
    const IArenaRewardWheel* wheel = menus.ArenaWheel();
    // The menu is active but the wheel is not open, as while it opens or closes. True keeps the
    // popups and the arena waiting.
    if (wheel == nullptr || !wheel->IsOpen())
        return true;
    // Taken once per wheel and before any press on it, so the coin count does not yet include the
    // reward.
    if (!wheelSeen)
    {
        wheelSeen = true;
        current.Result = wheel->BattleResult();
        coinsBeforeWheel = Coins();
    }
    // Gives the last press time to take effect: after one at 20.0 s the next can come at 21.0 s.
    if (Now() - wheelPressTime < kWheelRepressSeconds)
        return true;
    // A claim after the free one wants an ad: then the player closes the wheel for the base reward.
    const Platform::CObject* adIcon = screen.MenuNode(EMenuId::ArenaWheel, AutoplayNodes::kWheelClaimAdIcon);
    const bool adClaim = adIcon != nullptr && adIcon->ActiveInHierarchy();
    if (finger.TryPress(EMenuId::ArenaWheel,
                        adClaim ? AutoplayNodes::kWheelClose : AutoplayNodes::kWheelClaim))
        wheelPressTime = Now();
    return true;
}

void CAutoplay::ReportBattle()
{
    wheelSeen = false;
    // Back to its starting value, so the next wheel's first press need not wait: even at time 0, 0
    // - (-1) is not below 1.
    wheelPressTime = -kWheelRepressSeconds;
    current.CoinsAfter = Coins();
    // With 120 coins when the wheel opened and 170 after it closed, the reward is 50.
    current.Reward = current.CoinsAfter - coinsBeforeWheel;
    battles.push_back(current);
    // After a defeat the next round is told to go home first.
    if (current.Result == EBattleResult::Defeat)
        round.GoHomeNext();
    if (OnBattleReported)
        OnBattleReported(current);
}

void CAutoplay::WatchArena()
{
    const auto* controller = game.GameSystemManager()->TryGetController<CArenaController>();
    CArena* made = controller != nullptr ? controller->Arena() : nullptr;
    // A missing arena keeps the old pointer; a different one moves the listener over, so that one
    // arena at a time reports here.
    if (made == nullptr || made == arena)
        return;
    if (arena != nullptr)
        arena->LevelController().OnBattleChanged.RemoveListener({this, &CAutoplay::OnBattleChanged});
    arena = made;
    arena->LevelController().OnBattleChanged.AddListener({this, &CAutoplay::OnBattleChanged});
}

void CAutoplay::OnBattleChanged(bool active)
{
    // Both the start and the end of a battle count as progress, so the stuck time restarts at
    // each.
    lastProgressTime = Now();
    if (active)
        offers.OnBattleStarted();
    // At the battle's end, before the units go back to their pools.
    if (!active)
        current.Completeness = arena->LevelController().ComputeCompleteness();
}

double CAutoplay::Now() const
{
    // Unscaled: a popup that stops the game's clock must not stop the player's, nor its stuck check.
    return game.World().Clock().UnscaledTime();
}

int CAutoplay::Coins() const
{
    return game.PlayerDataManager()->Currency().GetCurrency(ECurrency::SoftCurrency).Value;
}
}  // namespace Pexora
