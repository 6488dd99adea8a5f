#pragma once

#include <cstdint>

#include "game/model/player_data/player_data_enums.h"
#include "game/model/player_data/player_data_serialized.h"

namespace Pexora
{
// The player's record of one place that offers a rewarded ad: whether its free first reward was taken,
// and how many ads were watched on the day in LastDayWatched (a UTC day).
class CPlayerDataAd
{
public:
    explicit CPlayerDataAd(EAdSourceRewarded source) : adSource(source) {}
    explicit CPlayerDataAd(const SPlayerDataAdSerialized& stored);

    // Only these sources give their first reward without an ad.
    static bool HasFreeReward(EAdSourceRewarded source);

    EAdSourceRewarded AdSource() const { return adSource; }
    // Always true for a source without a free reward.
    bool IsFreeRewardTaken() const { return isFreeRewardTaken || !HasFreeReward(adSource); }
    int AdsWatchedCount() const { return adsWatchedCount; }
    int64_t LastDayWatched() const { return lastDayWatched; }

    void SetRewardIsTaken() { isFreeRewardTaken = true; }
    // Counts one ad for the day; the first ad of a new day starts the count again.
    void SetAdWatched(int64_t currentDay);
    // Callers reset before they read the count, so the count belongs to today.
    void TryResetWatchedCount(int64_t currentDay);
    void ResetWatchedCount() { adsWatchedCount = 0; }

    SPlayerDataAdSerialized Serialize() const;

private:
    EAdSourceRewarded adSource = EAdSourceRewarded::None;
    bool isFreeRewardTaken = false;
    int adsWatchedCount = 0;
    int64_t lastDayWatched = 0;
};
}  // namespace Pexora
