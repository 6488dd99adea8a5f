#pragma once

#include <vector>

#include "engine/foundation/events/event.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/ordered_dictionary.h"
#include "game/model/player_data/player_data_base.h"
#include "game/model/player_data/player_data_serialized.h"

namespace Pexora
{
// How often each one-time reward was claimed (a NoAds count above 0 switches ads off).
class CPlayerDataStore final : public CPlayerDataBase<CPlayerDataStoreSerialized>
{
public:
    explicit CPlayerDataStore(CPlayerData& data) : CPlayerDataBase(data) {}

    VelmoEngine::CEvent<EReward> OnRewardChange;

    // Counts one more claim and raises OnRewardChange.
    void AddReward(EReward reward);
    // 0 when never claimed.
    int GetClaimedRewardCount(EReward reward) const;
    std::vector<SRewardInfo> GetClaimedRewards() const;
    void Dispose() { OnRewardChange.RemoveAllListeners(); }

    CPlayerDataStoreSerialized Serialize() const override;
    // A reward listed twice keeps its first entry; the second is skipped with a log line.
    void Deserialize(const CPlayerDataStoreSerialized& record) override;

private:
    COrderedDictionary<EReward, SRewardInfo> claimedRewardsDb;
};
}  // namespace Pexora
