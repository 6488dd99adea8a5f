/*
 * Marks what the player has seen or claimed. The rate-us and new-location marks store the current
 * level, read from the progress part at the moment of the call.
 */
#include "game/model/player_data/player_data_other.h"

#include "game/model/player_data/player_data.h"
#include "game/model/player_data/saturating.h"

namespace Pexora
{
CPlayerDataOther::CPlayerDataOther(CPlayerData& data) : CPlayerDataBase(data)
{
    // The record's own default of 0 would read as one reward already claimed; from -1 the first
    // claim lands on index 0.
    values.LastClaimedTreasureHuntRewardIndex = kNoTreasureHuntRewardClaimed;
}

bool CPlayerDataOther::RateUsSeen() const
{
    // The mark lapses with the level: set at level 5, it reads true at 5 and false at 6.
    return values.RateUsSeenAtLevel == data.Progress().Level();
}

void CPlayerDataOther::SetRateUsSeen()
{
    values.RateUsSeenAtLevel = data.Progress().Level();
}

void CPlayerDataOther::SetNewLocationSeen()
{
    values.NewLocationSeenAtLevel = data.Progress().Level();
}

void CPlayerDataOther::SetLastClaimedDailyReward(int day, int64_t absoluteDayOfClaimedReward)
{
    values.LastClaimedDailyReward = day;
    values.LastDaySeenDailyReward = absoluteDayOfClaimedReward;
}

void CPlayerDataOther::SetLastClaimedTreasureHuntReward(int64_t currentDay)
{
    values.LastClaimedTreasureHuntRewardDay = currentDay;
    values.LastClaimedTreasureHuntRewardIndex = AddSaturated(values.LastClaimedTreasureHuntRewardIndex, 1);
}
}  // namespace Pexora
