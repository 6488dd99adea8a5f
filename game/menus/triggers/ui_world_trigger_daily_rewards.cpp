/*
 * Checks on each world entry whether a daily reward is due and can be taken, and opens the
 * daily-rewards menu if so. It only reads the player's record of seen days and claimed rewards and
 * does not update it here.
 */
#include "game/menus/triggers/ui_world_trigger_daily_rewards.h"

#include <algorithm>

#include "game/interface/menu_manager.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/time.h"

namespace Pexora
{
void CUiWorldTriggerDailyRewards::Init(CMenuManager& menus)
{
    menuManager = &menus;
    playerDataManager = menus.Context().PlayerData;
    resources = menus.Context().Resources;
}

void CUiWorldTriggerDailyRewards::OnWorldEnter(int level)
{
    if (level < kUnlockLevel || playerDataManager == nullptr || resources == nullptr)
        return;
    const CPlayerDataOther& other = playerDataManager->Other();
    // Greater-or-equal, so a recorded day ahead of the current one also counts as seen.
    if (other.LastDaySeenDailyReward() >= CTime::GetDay())
        return;
    // The day the calendar offers, as the daily-rewards menu counts it.
    const int activeReward = std::clamp(other.LastClaimedDailyReward() + 1, 0, kCalendarDays);
    // After two claims activeReward is 3; the clamp keeps it at 7 once all seven are claimed.
    const CConfigDailyReward* config =
        resources->DailyRewards().GetConfig(static_cast<EDailyReward>(activeReward));
    if (config == nullptr)
        return;
    // Rewards without a unit skip the room check.
    if (!config->Reward().UseUnit || playerDataManager->Units().CanAddUnit(1, false))
        menuManager->OpenDailyRewards();
}

bool CUiWorldTriggerDailyRewards::DeactivateTrigger() const
{
    return playerDataManager != nullptr &&
           playerDataManager->Other().LastClaimedDailyReward() >= kCalendarDays;
}
}  // namespace Pexora
