/*
 * Times the bonus-income balloon and links it to its menu. InitExtension leaves the controller
 * disabled; the arena's timer or a level change enables it once the level is high enough, and from
 * then on Tick checks the interval every frame. A due balloon appears with its hand, a tap opens
 * the menu and takes the hand away, and the closing menu hides the balloon. InitExtension must
 * come before any other call that reads the config or the player data.
 */
#include "game/interface/bonus_income/arena_bonus_income_controller.h"

#include "engine/foundation/time/timer_extensions.h"
#include "engine/presentation/menus/menu_base.h"
#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_services.h"
#include "game/interface/bonus_income/arena_bonus_income_unit.h"
#include "game/interface/menu_manager.h"
#include "game/interface/ui_floating_hand_manager.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/time.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
namespace
{
constexpr int kHandSortingOrder = 50;

bool IsIntervalOver(const CPlayerDataManager& playerData, const CConfigBonusIncome& config, int64_t now)
{
    // The comparison is strict: with a last time of 1000 and an interval of 300, 1300 is still too
    // early and 1301 is due.
    return playerData.Other().LastBonusIncomeTime() + config.TimeIntervalInSeconds() < now;
}
}  // namespace

void CArenaBonusIncomeController::InitExtension(CArena& owner)
{
    arena = &owner;
    config = &owner.Services().Resources().BonusIncome();
    playerDataManager = &owner.Services().PlayerData();
    if (menuManager != nullptr)
        menuBonusIncome = menuManager->GetMenu<VelmoEngine::CMenuBase>(ToInt(EMenuId::BonusIncome));
    if (menuBonusIncome != nullptr)
    {
        // The token outlives the menu, so ReleaseExtension can ask whether the menu still exists
        // without touching it.
        menuLife = menuBonusIncome->LifeToken();
        menuBonusIncome->OnMenuCloseEnd.AddListener({this, &CArenaBonusIncomeController::OnMenuClose});
    }
    // A level change during the first wait passes through the same check and can enable the
    // controller before the timer ends.
    playerDataManager->Progress().OnLevelChanged.AddListener(
        {this, &CArenaBonusIncomeController::TrySetActive});
    if (unit != nullptr)
        unit->Init(*this, owner.Context().Physics);
    // Disabled, the controller runs no routine of its own: the arena keeps the first wait.
    SetActive(false);
    VelmoEngine::CTimerExtensionsForBehaviour::Timer(
        owner, [this] { TrySetActive(playerDataManager->Progress().Level()); },
        config->InitialWaitTimeAfterGameStarts(), true);
}

void CArenaBonusIncomeController::ReleaseExtension()
{
    // Null before InitExtension and after a release, so an unmatched or repeated call does
    // nothing.
    if (playerDataManager == nullptr)
        return;
    playerDataManager->Progress().OnLevelChanged.RemoveListener(
        {this, &CArenaBonusIncomeController::TrySetActive});
    // The menus may be gone before the arena at the end of the game.
    if (menuBonusIncome != nullptr && menuLife->Alive)
        menuBonusIncome->OnMenuCloseEnd.RemoveListener({this, &CArenaBonusIncomeController::OnMenuClose});
    if (unit != nullptr)
        unit->Release();
    playerDataManager = nullptr;
}

bool CArenaBonusIncomeController::IsUnlocked(int level) const
{
    return level >= config->UnlockLevel();
}

void CArenaBonusIncomeController::TrySetActive(int level)
{
    // This only ever enables; a level below the unlock leaves the controller as it is.
    if (IsUnlocked(level))
        SetActive(true);
}

bool CArenaBonusIncomeController::CanSpawnUnit(int64_t currentTime) const
{
    return IsIntervalOver(*playerDataManager, *config, currentTime);
}

// Static and fed by its arguments, so it needs no controller on an arena. It checks the level
// itself, whereas Tick relies on being enabled only after the unlock.
bool CArenaBonusIncomeController::IsAvailable(const CPlayerDataManager& playerData,
                                              const CConfigBonusIncome& config, int64_t currentTime)
{
    return playerData.Progress().Level() >= config.UnlockLevel() &&
           IsIntervalOver(playerData, config, currentTime);
}

void CArenaBonusIncomeController::Tick()
{
    // Enabled from its making until the arena sets it up.
    if (config == nullptr || unit == nullptr)
        return;
    const int64_t now = CTime::GetTime();
    if (!CanSpawnUnit(now))
        return;
    unit->SetActive(true);
    if (floatingHandManager != nullptr && unit->HandTarget() != nullptr)
        floatingHandManager->Spawn(EFloatingHandType::Point,
                                   SFloatingHandCommand(EFloatingHandSpace::World, unit->HandTarget())
                                       .SetSortingOrder(kHandSortingOrder));
    // The interval counts from the balloon's appearance, whether or not it is tapped. Without this
    // stamp the next frame would find the interval over again and spawn another hand.
    playerDataManager->Other().SetLastBonusIncomeTime(now);
}

void CArenaBonusIncomeController::OpenMenu()
{
    if (menuManager != nullptr)
        menuManager->OpenBonusIncome();
    // The hand goes at the tap, while the balloon stays until OnMenuClose hides it.
    OnUnitDeactivates();
    arena->Services().PlaySound(EAudio::BalloonAnt);
}

void CArenaBonusIncomeController::OnUnitDeactivates()
{
    if (floatingHandManager != nullptr)
        floatingHandManager->Release();
}

void CArenaBonusIncomeController::OnMenuClose(VelmoEngine::CMenuBase& /*menu*/)
{
    if (unit != nullptr)
        unit->Hide();
}
}  // namespace Pexora
