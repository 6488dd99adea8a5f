/*
 * Works out from the stored player data and the current day which reward day comes next, whether
 * it can be claimed and whether to offer it, without changing any of that data.
 */
#include "game/model/economy/daily_reward_calendar.h"

#include <algorithm>

#include "game/model/config/config_reward.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/time.h"

namespace Pexora
{
EDailyReward CDailyRewardCalendar::DayToClaim(const CPlayerDataOther& other)
{
    // After day 3 this gives 4; after day 7 the clamp keeps it at 7 instead of 8.
    return static_cast<EDailyReward>(std::clamp(other.LastClaimedDailyReward() + 1, 0, LastDay));
}

bool CDailyRewardCalendar::CanClaimToday(const CPlayerDataOther& other)
{
    return other.LastClaimedDailyReward() < LastDay && other.LastDaySeenDailyReward() < CTime::GetDay();
}

bool CDailyRewardCalendar::IsOffered(const CPlayerDataManager& data, const CResources& resources)
{
    if (data.Progress().Level() < UnlockLevel || !CanClaimToday(data.Other()))
        return false;
    const CConfigDailyReward* config = resources.DailyRewards().GetConfig(DayToClaim(data.Other()), false);
    // A day without a record is still offered; a unit reward needs room for one more unit.
    return config == nullptr || !config->reward.UseUnit || data.Units().CanAddUnit(1, false);
}
}  // namespace Pexora
