/*
 * Keeps the free-reward flag and the daily watch count of one ad source and converts them to and
 * from the stored record.
 */
#include "game/model/player_data/player_data_ad.h"
#include "game/model/player_data/saturating.h"

namespace Pexora
{
CPlayerDataAd::CPlayerDataAd(const SPlayerDataAdSerialized& stored)
    : adSource(stored.AdSource),
      isFreeRewardTaken(stored.IsFreeRewardTaken),
      adsWatchedCount(stored.AdsWatchedCount),
      lastDayWatched(stored.LastDayWatched)
{
}

bool CPlayerDataAd::HasFreeReward(EAdSourceRewarded source)
{
    return source == EAdSourceRewarded::ArenaWheel || source == EAdSourceRewarded::SmallCoinsPack ||
           source == EAdSourceRewarded::SmallCrystalsPack;
}

void CPlayerDataAd::SetAdWatched(int64_t currentDay)
{
    // Without this an ad on a new day would add to yesterday's count.
    TryResetWatchedCount(currentDay);
    adsWatchedCount = AddSaturated(adsWatchedCount, 1);
    lastDayWatched = currentDay;
}

void CPlayerDataAd::TryResetWatchedCount(int64_t currentDay)
{
    // The test is for a different day, not a later one: with day 20 stored, day 19 clears the
    // count just as day 21 does.
    if (lastDayWatched != currentDay)
        ResetWatchedCount();
}

SPlayerDataAdSerialized CPlayerDataAd::Serialize() const
{
    // Writes the accessor's answer instead of the raw flag, so a BuyUnit entry is stored as taken
    // even if SetRewardIsTaken was never called.
    return {adSource, IsFreeRewardTaken(), adsWatchedCount, lastDayWatched};
}
}  // namespace Pexora
