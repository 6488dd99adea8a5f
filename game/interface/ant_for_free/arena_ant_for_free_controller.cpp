/*
 * Runs the egg's cycle on the arena. InitExtension either waits for the unlock level or goes
 * straight to Activate, which hooks the arena's and the menu's events; entering the arena then
 * enables ticking. Tick polls the clock until the wait is over, shows the egg and turns itself
 * off. The stored last time drives the wait, and it is stamped anew when a battle hides a shown
 * egg or when the menu has closed.
 */
#include "game/interface/ant_for_free/arena_ant_for_free_controller.h"

#include "engine/presentation/menus/menu_base.h"
#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/arena/arena_services.h"
#include "game/interface/ant_for_free/arena_ant_for_free_egg.h"
#include "game/interface/menu_manager.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/time.h"

namespace Pexora
{
namespace
{
// The comparison is strict: with a last time of 1000 and a wait of 300 the wait is still on at
// 1300 and over from 1301.
bool IsWaitOver(const CPlayerDataManager& playerData, const CConfigAntForFree& config, int64_t now)
{
    return playerData.Other().AntForFreeLastTime() + config.WaitTime() < now;
}
}  // namespace

void CArenaAntForFreeController::InitExtension(CArena& owner)
{
    arena = &owner;
    config = &owner.Services().Resources().AntForFree();
    playerDataManager = &owner.Services().PlayerData();
    if (menuManager != nullptr)
        menuAntForFree = menuManager->GetMenu<VelmoEngine::CMenuBase>(ToInt(EMenuId::AntForFree));
    if (egg != nullptr)
        egg->Init(*this, owner.Context().Physics);
    // Ticking stays off until OnArenaEnter, even when the offer is already unlocked, so the egg
    // can't come up before the arena is entered.
    SetEnabled(false);
    if (playerDataManager->Progress().Level() < config->UnlockLevel())
    {
        listeningToLevel = true;
        playerDataManager->Progress().OnLevelChanged.AddListener(
            {this, &CArenaAntForFreeController::OnLevelChanged});
        return;
    }
    Activate();
}

void CArenaAntForFreeController::ReleaseExtension()
{
    // A null playerDataManager means InitExtension never ran or the release is already done, so a
    // repeated call does nothing.
    if (playerDataManager == nullptr)
        return;
    if (listeningToLevel)
        playerDataManager->Progress().OnLevelChanged.RemoveListener(
            {this, &CArenaAntForFreeController::OnLevelChanged});
    if (active)
    {
        CArenaLevelController& level = arena->LevelController();
        level.OnArenaEnter.RemoveListener({this, &CArenaAntForFreeController::OnArenaEnter});
        level.OnBattleChanged.RemoveListener({this, &CArenaAntForFreeController::OnBattleChanged});
        // The menus may be gone before the arena at the end of the game.
        if (menuAntForFree != nullptr && menuLife->Alive)
            menuAntForFree->OnMenuCloseEnd.RemoveListener(
                {this, &CArenaAntForFreeController::OnMenuCloseEnd});
    }
    if (egg != nullptr)
        egg->Release();
    playerDataManager = nullptr;
}

void CArenaAntForFreeController::OnLevelChanged(int level)
{
    // Levels below the unlock level keep the listener waiting. The check of active keeps Activate
    // from adding its listeners a second time.
    if (level < config->UnlockLevel() || active)
        return;
    playerDataManager->Progress().OnLevelChanged.RemoveListener(
        {this, &CArenaAntForFreeController::OnLevelChanged});
    listeningToLevel = false;
    Activate();
}

void CArenaAntForFreeController::Activate()
{
    active = true;
    CArenaLevelController& level = arena->LevelController();
    level.OnArenaEnter.AddListener({this, &CArenaAntForFreeController::OnArenaEnter});
    level.OnBattleChanged.AddListener({this, &CArenaAntForFreeController::OnBattleChanged});
    if (menuAntForFree != nullptr)
    {
        // Taken while the menu still exists, so that ReleaseExtension can tell from the token
        // whether the raw menu pointer may still be used.
        menuLife = menuAntForFree->LifeToken();
        menuAntForFree->OnMenuCloseEnd.AddListener({this, &CArenaAntForFreeController::OnMenuCloseEnd});
    }
}

void CArenaAntForFreeController::OnArenaEnter(int /*level*/)
{
    SetEnabled(true);
}

void CArenaAntForFreeController::OnBattleChanged(bool start)
{
    if (!start)
        return;
    SetEnabled(false);
    // Only a battle that really hides an egg restarts the wait. If none was shown, the stored time
    // stays, and a wait already running goes on through the battle.
    if (egg != nullptr && egg->TryHide())
        playerDataManager->Other().SetAntForFreeLastTime(CTime::GetTime());
}

void CArenaAntForFreeController::OnMenuCloseEnd(VelmoEngine::CMenuBase& /*menu*/)
{
    if (egg != nullptr)
        egg->TryHide();
    // Stamped whether or not an egg was on the board, since the menu can also be opened without
    // it. Ticking must be enabled again here because Tick turned itself off when it showed the
    // egg.
    playerDataManager->Other().SetAntForFreeLastTime(CTime::GetTime());
    SetEnabled(true);
}

bool CArenaAntForFreeController::IsEggDue(int64_t now) const
{
    return IsWaitOver(*playerDataManager, *config, now);
}

bool CArenaAntForFreeController::IsAvailable(const CPlayerDataManager& playerData,
                                             const CConfigAntForFree& config, int64_t now)
{
    return playerData.Progress().Level() >= config.UnlockLevel() && IsWaitOver(playerData, config, now);
}

void CArenaAntForFreeController::Tick()
{
    // Enabled from its making until the arena sets it up.
    if (config == nullptr || !IsEggDue(CTime::GetTime()))
        return;
    if (egg != nullptr)
        egg->Show();
    // Nothing is left to poll once the egg is out; OnArenaEnter or OnMenuCloseEnd enables the
    // ticking again.
    SetEnabled(false);
}

void CArenaAntForFreeController::TryOpenMenu()
{
    if (menuManager != nullptr && playerDataManager->Units().CanAddUnit(1, true))
        menuManager->OpenAntForFree();
}
}  // namespace Pexora
