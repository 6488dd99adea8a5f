#pragma once

#include <algorithm>
#include <vector>

#include "engine/foundation/config/config.h"
#include "game/model/config/currency.h"

namespace Pexora
{
class CConfigRateUs : public VelmoEngine::CConfigAsset
{
public:
    int seconds = 5;  // minimum time away in the store before the reward counts
    ECurrency rewardCurrency = ECurrency::None;
    int rewardValue = 0;
    int bossLevel = 10;  // [Limit: > 0]
    std::vector<int> showAtLevels;

    int WaitTimeInSeconds() const { return seconds; }
    SCurrency Reward() const { return SCurrency{rewardCurrency, rewardValue}; }
    // After every boss level, and at the listed levels.
    bool ShouldShow(int level) const
    {
        if (level > 1 && (level - 1) % bossLevel == 0)
            return true;
        return std::find(showAtLevels.begin(), showAtLevels.end(), level) != showAtLevels.end();
    }
};
}  // namespace Pexora
