#pragma once

#include <vector>

#include "engine/foundation/config/config.h"
#include "game/model/config/variable_reward.h"

namespace Pexora
{
struct STreasureHuntReward
{
    bool WatchAd = false;  // the cart needs a rewarded ad
    SVariableReward Reward;
};

// The day's chain of treasure carts, in claim order.
class CConfigTreasureHunt : public VelmoEngine::CConfigAsset
{
public:
    int unlockLevel = 7;
    std::vector<STreasureHuntReward> Rewards;

    int UnlockLevel() const { return unlockLevel; }
};
}  // namespace Pexora
