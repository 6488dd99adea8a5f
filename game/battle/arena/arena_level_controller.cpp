/*
 * Runs the arena's loop of rounds. Enable rebuilds the board from saved data, TryStartBattle
 * raises the battle flag, and the per-frame check starts a coroutine once a team has nobody alive.
 * That coroutine picks the winner and leads to EndBattle, which shows the wheel and books the
 * result; closing the wheel starts the next round or loads the world. The battle flag and the
 * coroutine handle together keep a battle from being evaluated twice.
 */
#include "game/battle/arena/arena_level_controller.h"

#include <algorithm>
#include <cmath>

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_line_up.h"
#include "game/battle/arena/arena_menus.h"
#include "game/battle/arena/arena_screen.h"
#include "game/battle/arena/arena_services.h"
#include "game/battle/board/arena_generator.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_movement.h"
#include "game/battle/effects/particle_system_manager.h"
#include "game/battle/projectiles/projectile_manager.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/model/camera/camera_controller.h"
#include "game/model/camera/camera_movement.h"
#include "game/model/config/resources.h"
#include "game/model/economy/daily_challenges_manager.h"
#include "game/model/economy/economy_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/game_system_manager.h"
#include "platform/object/world.h"

namespace Pexora
{
namespace
{
// Does nothing without a camera or its movement, so an arena can run with neither.
void MoveCamera(const SArenaContext& context, ECameraPosition position)
{
    if (context.Camera != nullptr && context.Camera->Movement() != nullptr)
        context.Camera->Movement()->AddCommand(SCameraCommand(position));
}
}  // namespace

void CArenaLevelController::OnTeardown()
{
    OnArenaEnter.RemoveAllListeners();
    OnBattleChanged.RemoveAllListeners();
}

// The flag changes before the event, so a listener that asks IsBattleActive already gets the new
// value.
void CArenaLevelController::SetBattleActive(bool active)
{
    isBattleActive = active;
    OnBattleChanged.Invoke(active);
}

// Runs both when the arena is switched to and when the wheel closes into another round, so it
// assumes nothing about what the last round left behind. The old units, projectiles and cell
// entries go first, and only then are saved units and enemies spawned.
void CArenaLevelController::Enable()
{
    // A battle cut short (the arena left mid-battle, its routine stopped with it) must not block the
    // check of the next one.
    if (battleCoroutine.Valid())
    {
        StopRoutine(battleCoroutine);
        battleCoroutine = {};
    }
    if (isBattleActive)
        SetBattleActive(false);

    // A unit held by a drag is put back and saved before every unit returns to its pool.
    arena->Movement().CancelAndSave();
    arena->UnitManager().Release();
    arena->ProjectileManager().Release();
    arena->Grid().ReleaseUnits();
    arena->Generator().RefreshArena();
    PrepareGrid();
    LoadUnits();
    GenerateEnemies();
    if (IArenaMenus* menus = arena->Context().MenuManager)
        menus->OpenArena();
    MoveCamera(arena->Context(), ECameraPosition::Arena);
    // Raised last, so listeners find the board filled and the menu already asked to open.
    OnArenaEnter.Invoke(arena->Services().PlayerData().Progress().Level());
}

void CArenaLevelController::PrepareGrid()
{
    arena->Grid().SetGraphics(true);
}

void CArenaLevelController::LoadUnits()
{
    // A unit with an Inventory.x of 0 or more is left out of the arena; a negative one marks it as
    // standing on the board.
    for (const SUnit& unit : arena->Services().PlayerData().Units().GetUnits())
        if (unit.Inventory.x < 0)
            arena->UnitManager().Spawn(unit);
}

void CArenaLevelController::GenerateEnemies()
{
    IArenaServices& services = arena->Services();
    // One saved enemy is enough to keep the saved line-up: LoadUnits has dealt with those already,
    // and a new line-up on top would mix two enemy teams.
    const std::vector<SUnit> saved = services.PlayerData().Units().GetUnits();
    if (std::any_of(saved.begin(), saved.end(),
                    [](const SUnit& unit) { return unit.Team() == ETeam::Enemy; }))
        return;
    const CArenaLineUp lineUp(services.Resources(), services.Economy());
    for (EUnit kind : lineUp.Generate(services.PlayerData().Progress().Level()))
        arena->UnitManager().Spawn(kind, ETeam::Enemy);
}

// With no player unit it returns false before anything changes, so the round stays in preparation.
// Otherwise listeners hear of the battle before the units start fighting, and the cells then
// forget their units.
bool CArenaLevelController::TryStartBattle()
{
    if (!arena->UnitManager().HasPlayerUnits())
        return false;
    SetBattleActive(true);
    arena->UnitManager().StartBattle();
    arena->Grid().SetGraphics(false);
    arena->Grid().ReleaseUnits();
    MoveCamera(arena->Context(), ECameraPosition::Battle);
    return true;
}

void CArenaLevelController::ClearEnemies()
{
    CPlayerDataUnits& units = arena->Services().PlayerData().Units();
    for (const SUnit& unit : units.GetUnits())
        if (unit.Team() == ETeam::Enemy)
            units.RemoveUnit(unit);
}

void CArenaLevelController::CheckBattle()
{
    // Runs every frame but looks at the teams only on frames 10, 20, 30 and so on. A valid handle
    // means an evaluation is under way, including the celebration, when the battle flag is still
    // set.
    if (!isBattleActive || battleCoroutine.Valid() || World().Clock().FrameCount() % kCheckFrames != 0)
        return;
    const CUnitManager& units = arena->UnitManager();
    if (units.GetAliveUnits(ETeam::Player) == 0 || units.GetAliveUnits(ETeam::Enemy) == 0)
        battleCoroutine = StartRoutine(EvaluateBattle());
}

// The winner is decided after the delay, not when the check fired. If the last enemy falls and the
// last player unit follows within that second, players is 0 and the battle is lost.
Platform::CRoutine CArenaLevelController::EvaluateBattle()
{
    co_await Platform::Wait(kDecisionDelaySeconds);
    const int players = arena->UnitManager().GetAliveUnits(ETeam::Player);
    // Both teams fallen is a defeat too.
    if (players > 0)
        co_await WinBattle();
    else
        LoseBattle();
    // Clearing the handle lets CheckBattle start an evaluation in a later battle.
    battleCoroutine = {};
}

// The saved enemies are removed only on this path, so the next round draws a new line-up.
// LoseBattle leaves them, and GenerateEnemies then keeps whichever are still saved.
Platform::CRoutine CArenaLevelController::WinBattle()
{
    arena->Services().PlaySound(EAudio::Win);
    arena->ParticleManager().Spawn(EParticleSystem::Confetti, glm::vec3(0.0f));
    co_await Platform::Wait(kCelebrationSeconds);
    EndBattle(EBattleResult::Victory);
    ClearEnemies();
}

void CArenaLevelController::LoseBattle()
{
    arena->Services().PlaySound(EAudio::Lose);
    EndBattle(EBattleResult::Defeat);
}

// Reads the units on the arena, so it must run before they are released.
float CArenaLevelController::ComputeCompleteness() const
{
    const std::vector<CUnitBase*> units = arena->UnitManager().GetUnits();
    const bool enemyFought =
        std::any_of(units.begin(), units.end(),
                    [](const CUnitBase* unit) { return unit->Blackboard().Team == ETeam::Enemy; });
    if (!enemyFought)
        return 1.0f;
    // The finite check has to come first, since std::clamp hands a NaN straight back. A NaN or
    // infinite share becomes 1, while 1.3 is cut to 1 and -0.2 raised to 0.
    const float completeness = arena->UnitManager().ComputeLevelCompleteness();
    return std::isfinite(completeness) ? std::clamp(completeness, 0.0f, 1.0f) : 1.0f;
}

void CArenaLevelController::EndBattle(EBattleResult result)
{
    IArenaServices& services = arena->Services();
    CPlayerDataProgress& progress = services.PlayerData().Progress();
    const SArenaHooks& hooks = arena->Context().Hooks;

    SetBattleActive(false);
    const float completeness = ComputeCompleteness();
    // Read before CompleteBattle updates the progress, so the win and fail hooks report the level
    // that was fought.
    const int level = progress.Level();
    const SCurrency reward = services.Economy().ComputeBattleReward(completeness);

    // Counted before the curtain is asked for: once it has arrived the units go back to their pools.
    int killedUnits = 0;
    int killedBosses = 0;
    for (const CUnitBase* unit : arena->UnitManager().GetUnits())
    {
        // Only dead enemies count. Melee and ranged kills share one total, bosses have their own,
        // and other types enter neither.
        if (unit->Blackboard().Team != ETeam::Enemy || !unit->Blackboard().IsDead)
            continue;
        const EUnitType type = unit->Config().Type();
        killedUnits += type == EUnitType::Melee || type == EUnitType::Range ? 1 : 0;
        killedBosses += type == EUnitType::Boss ? 1 : 0;
    }

    OpenArenaWheel(reward, result);
    progress.UpdateStatistics(killedUnits, killedBosses);
    VelmoEngine::CallHook(hooks.CompleteLevel, result, completeness);
    VelmoEngine::CallHook(result == EBattleResult::Victory ? hooks.CompleteLevelWin : hooks.CompleteLevelFail,
                          level);
    progress.CompleteBattle(result);
    OnBattleEnded.Invoke(result);
    UpdateChallenges(result, killedUnits, killedBosses);
    RequestInterstitial(result);
    // Saving comes last so that it follows the progress and challenge updates above.
    Save();
}

void CArenaLevelController::OpenArenaWheel(const SCurrency& reward, EBattleResult result)
{
    // The screen may run this later, once the curtain has arrived, so reward and result are
    // captured by value. Without a screen it runs at once, inside EndBattle.
    auto open = [this, reward, result]
    {
        arena->UnitManager().Release();
        arena->ProjectileManager().Release();
        if (IArenaMenus* menus = arena->Context().MenuManager)
            menus->OpenArenaWheel(reward, result, [this] { CloseArenaWheel(); });
    };
    if (IArenaScreen* screen = arena->Context().GameScreen)
        screen->ShowBackground(result, open);
    else
        open();
}

void CArenaLevelController::UpdateChallenges(EBattleResult result, int killedUnits, int killedBosses)
{
    CDailyChallengesManager* challenges = arena->Context().Challenges;
    if (challenges == nullptr)
        return;
    challenges->AddChallengeProgress(EDailyChallenge::KillEnemyAnts, killedUnits);
    challenges->AddChallengeProgress(EDailyChallenge::KillBosses, killedBosses);
    if (result == EBattleResult::Victory)
        challenges->AddChallengeProgress(EDailyChallenge::WinBattles, 1);
    // The daily series is passed as a total rather than a step, and it is read after
    // CompleteBattle has booked this result.
    challenges->SetChallengeProgress(EDailyChallenge::WinBattlesInRow,
                                     arena->Services().PlayerData().Progress().VictorySeriesDaily());
}

void CArenaLevelController::RequestInterstitial(EBattleResult result)
{
    // The ads side decides by its remote switches whether this battle shows an interstitial.
    VelmoEngine::CallHook(arena->Context().Hooks.BattleEndedForAds, result,
                          arena->Services().PlayerData().Progress().Level());
}

void CArenaLevelController::CloseArenaWheel()
{
    Save();
    IArenaScreen* screen = arena->Context().GameScreen;
    const ETutorialState tutorial = arena->Services().PlayerData().Progress().TutorialState();
    CGameSystemManager* systems = arena->Context().GameSystems;
    // A tutorial state up to and including OpenWorld stays in the arena, as does a context without
    // game systems.
    if (tutorial > ETutorialState::OpenWorld && systems != nullptr)
    {
        // The callback captures just the screen pointer, not this controller, so it needs nothing
        // from the arena after the switch.
        systems->LoadGameSystem(EGameSystemType::World, true,
                                [screen]
                                {
                                    if (screen != nullptr)
                                        screen->HideBackground(nullptr);
                                });
        return;
    }
    if (screen != nullptr)
        screen->HideBackground(nullptr);
    Enable();
}

const CConfigUpgrade* CArenaLevelController::GetConfigUpgrade(EUpgrade type) const
{
    return arena->Services().Resources().Upgrades().GetConfig(type);
}

void CArenaLevelController::Save()
{
    arena->Services().PlayerData().Save();
}
}  // namespace Pexora
