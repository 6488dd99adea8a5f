/*
 * Holds the id, progress and two claim flags of one daily challenge, made fresh from an id or
 * restored from its stored form. The setters test nothing, so whether a goal is reached or a
 * reward was already taken is for the caller to check.
 */
#pragma once

#include "game/model/config/config_ids.h"
#include "game/model/player_data/player_data_serialized.h"
#include "game/model/player_data/saturating.h"

namespace Pexora
{
// One of today's daily challenges with its progress and claim flags.
class CDailyChallenge
{
public:
    explicit CDailyChallenge(EDailyChallenge id) : challenge(ToInt(id)) {}
    explicit CDailyChallenge(const SDailyChallengeSerialized& stored)
        : challenge(ToInt(stored.Id)),
          currentProgress(stored.CurrentProgress),
          rewardTaken(stored.RewardTaken),
          doubleRewardTaken(stored.DoubleRewardTaken)
    {
    }

    EDailyChallenge Id() const { return static_cast<EDailyChallenge>(challenge); }
    // The stored id value.
    int Challenge() const { return challenge; }
    int CurrentProgress() const { return currentProgress; }
    bool RewardTaken() const { return rewardTaken; }
    bool DoubleRewardTaken() const { return doubleRewardTaken; }

    // Progress 4 plus 3 gives 7; near the int limit AddSaturated stands in for a plain sum that
    // would overflow.
    void AddProgress(int amount) { currentProgress = AddSaturated(currentProgress, amount); }
    void SetProgress(int value) { currentProgress = value; }
    // No method here clears a claim flag; GenerateNew starts over with new objects instead.
    void SetRewardTaken() { rewardTaken = true; }
    void SetDoubleRewardTaken() { doubleRewardTaken = true; }

    SDailyChallengeSerialized Serialize() const
    {
        // Filled by position: in the record both flags come before the progress.
        return {Id(), rewardTaken, doubleRewardTaken, currentProgress};
    }

private:
    int challenge = 0;
    int currentProgress = 0;
    bool rewardTaken = false;
    bool doubleRewardTaken = false;
};
}  // namespace Pexora
