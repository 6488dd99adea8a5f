/*
 * Runs the menu's day cycle: Init and MenuOpenStart both clear a chain claimed on an earlier day,
 * then restart the routine that waits for the date to change. The claim state lives in the player
 * data, reached through the context that Init takes from the menu manager; without it the resets
 * do nothing. The carts themselves are left to the pool handler, which is set up before the base
 * Init runs.
 */
#include "game/menus/treasure_hunt/menu_treasure_hunt.h"

#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/menu_manager.h"
#include "game/menus/treasure_hunt/menu_treasure_hunt_pool_handler.h"
#include "game/menus/treasure_hunt/treasure_hunt_day.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/object.h"

namespace Pexora
{
VelmoEngine::CMenuBase* CMenuTreasureHunt::Init(VelmoEngine::CMenuManagerBase* manager)
{
    if (const auto* menus = dynamic_cast<CMenuManager*>(manager))
        context = &menus->Context();
    poolHandler = Object().GetComponentInChildren<CMenuTreasureHuntPoolHandler>(true);
    // The context stays null when the manager is not a CMenuManager; the handler is still set up
    // then.
    if (poolHandler != nullptr)
        poolHandler->Init(*this, context);
    if (exitButton != nullptr)
        exitButton->AddAction([this] { OnExitButtonClick(); });
    TryResetRewards();
    ScheduleNextReset();
    return CMenuPexora::Init(manager);
}

void CMenuTreasureHunt::MenuOpenStart()
{
    // Before the base, whose parts build the chain from the claimed index.
    TryResetRewards();
    ScheduleNextReset();
    CMenuPexora::MenuOpenStart();
}

void CMenuTreasureHunt::TryResetRewards()
{
    if (context == nullptr || context->PlayerData == nullptr)
        return;
    CPlayerDataOther& other = context->PlayerData->Other();
    // Whole days are compared: a claim stored on day 100 is kept for the rest of day 100 and
    // cleared on day 101.
    if (other.LastClaimedTreasureHuntRewardDay() < TreasureHuntToday())
        other.ResetLastClaimedTreasureHuntReward();
}

void CMenuTreasureHunt::ScheduleNextReset()
{
    if (timer.Valid())
        StopRoutine(timer);
    // The routine of an earlier call is stopped above, so a menu opened many times still has one
    // wait running.
    timer = StartRoutine(ResetAtMidnight(TreasureHuntToday()));
}

Platform::CRoutine CMenuTreasureHunt::ResetAtMidnight(int64_t day)
{
    // The wall clock, not frame time: it runs on while the game is paused or in the background.
    for (;;)
    {
        // The lambda refers to the coroutine's own copy of day, which lives on while the routine
        // is suspended.
        co_await Platform::WaitUntil([&day] { return TreasureHuntToday() != day; });
        // Without the new day the next wait would end at once, over and over.
        day = TreasureHuntToday();
        if (CMenuManager* menus = GameMenuManager(); menus != nullptr && IsActive())
            menus->CloseMenu(GetMenuId());
        if (context != nullptr && context->PlayerData != nullptr)
            context->PlayerData->Other().ResetLastClaimedTreasureHuntReward();
    }
}

void CMenuTreasureHunt::OnExitButtonClick()
{
    PlaySound(EAudio::Click);
    if (CMenuManager* menus = GameMenuManager())
        menus->CloseMenu(GetMenuId());
}
}  // namespace Pexora
