/*
 * Asks the menu manager for the rate-us prompt on arena entry and follows the prompt's own open
 * and close events to block and release the interface input. The queued flag bridges the time
 * between asking and opening.
 */
#include "game/menus/triggers/ui_arena_trigger_rate_us.h"

#include "engine/presentation/menus/menu_base.h"
#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_services.h"
#include "game/interface/menu_manager.h"
#include "game/interface/screen/game_screen.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"

namespace Pexora
{
void CUiArenaTriggerRateUs::Init(CArena& arena, CMenuManager& menus)
{
    // A live handle means the listeners are already attached, so a repeated Init must not add them
    // again.
    if (rateUsMenu)
        return;
    rateUsCfg = &arena.Services().Resources().RateUsCfg();
    menuManager = &menus;
    playerDataManager = &arena.Services().PlayerData();
    gameScreen = menus.Context().Screen;
    rateUsMenu = menus.GetMenu<VelmoEngine::CMenuBase>(ToInt(EMenuId::RateUs));
    // Without the menu the trigger stays idle, as OnArenaEnter tests the same handle.
    if (!rateUsMenu)
        return;
    rateUsMenu->OnMenuOpenStart.AddListener({this, &CUiArenaTriggerRateUs::OnMenuOpenStart});
    rateUsMenu->OnMenuCloseEnd.AddListener({this, &CUiArenaTriggerRateUs::OnMenuCloseEnd});
}

void CUiArenaTriggerRateUs::OnArenaEnter(int level)
{
    // Having seen the prompt is enough to stop further requests, while dropping the trigger
    // altogether depends on RateUsDone.
    if (!rateUsMenu || queued || playerDataManager->Other().RateUsSeen() || !rateUsCfg->ShouldShow(level))
        return;
    // Keeps the manager's answer, so a refused request leaves the flag false and a later entry may
    // ask again.
    queued = menuManager->OpenRateUsMenu();
}

bool CUiArenaTriggerRateUs::DeactivateTrigger() const
{
    // Before Init there is no player data, and the trigger then counts as active.
    return playerDataManager != nullptr && playerDataManager->Other().RateUsDone();
}

void CUiArenaTriggerRateUs::OnMenuOpenStart(VelmoEngine::CMenuBase&)
{
    queued = false;
    BlockInput(true);
}

void CUiArenaTriggerRateUs::OnMenuCloseEnd(VelmoEngine::CMenuBase&)
{
    BlockInput(false);
}

void CUiArenaTriggerRateUs::BlockInput(bool state) const
{
    if (gameScreen != nullptr)
        gameScreen->BlockUiInput(state);
}

void CUiArenaTriggerRateUs::OnTeardown()
{
    if (!rateUsMenu)
        return;
    rateUsMenu->OnMenuOpenStart.RemoveListener({this, &CUiArenaTriggerRateUs::OnMenuOpenStart});
    rateUsMenu->OnMenuCloseEnd.RemoveListener({this, &CUiArenaTriggerRateUs::OnMenuCloseEnd});
}
}  // namespace Pexora
