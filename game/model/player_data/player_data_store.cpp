/*
 * Keeps a claim count per reward, with a missing entry standing for zero. Saving flattens the
 * counts into a list, and loading replaces whatever was held without raising the event.
 */
#include "game/model/player_data/player_data_store.h"

#include "game/model/player_data/saturating.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Pexora
{
void CPlayerDataStore::AddReward(EReward reward)
{
    // The old count is read before the entry is replaced: a first claim stores 0 + 1, a third
    // stores 2 + 1.
    claimedRewardsDb.Set(reward, SRewardInfo{reward, AddSaturated(GetClaimedRewardCount(reward), 1)});
    // Raised after the write, so a listener that asks for the count gets the new one.
    OnRewardChange.Invoke(reward);
}

int CPlayerDataStore::GetClaimedRewardCount(EReward reward) const
{
    const SRewardInfo* info = claimedRewardsDb.Find(reward);
    return info == nullptr ? 0 : info->Count;
}

std::vector<SRewardInfo> CPlayerDataStore::GetClaimedRewards() const
{
    std::vector<SRewardInfo> rewards;
    rewards.reserve(claimedRewardsDb.Count());
    for (const auto& [id, info] : claimedRewardsDb)
        rewards.push_back(info);
    return rewards;
}

CPlayerDataStoreSerialized CPlayerDataStore::Serialize() const
{
    return {GetClaimedRewards()};
}

void CPlayerDataStore::Deserialize(const CPlayerDataStoreSerialized& record)
{
    claimedRewardsDb.Clear();
    for (const SRewardInfo& stored : record.ClaimedRewards)
        if (!claimedRewardsDb.TryAdd(stored.Id, stored))
            Platform::CLog::Warning(Platform::Format(
                "The save lists claimed reward {0} twice; the second entry is skipped", EnumName(stored.Id)));
}
}  // namespace Pexora
