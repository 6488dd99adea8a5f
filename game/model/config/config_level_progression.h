#pragma once

#include <algorithm>
#include <vector>

#include "engine/foundation/config/config.h"

namespace Pexora
{
// The ten-level strip of the world menu: which levels show a boss or a gift.
class CConfigLevelProgression : public VelmoEngine::CConfigAsset
{
public:
    int unlockLevel = 2;
    int bossLevelEveryNthLevel = 10;  // [Limit: > 0]
    std::vector<int> specialBossLevels;
    std::vector<int> specialBonuses;

    int UnlockLevel() const { return unlockLevel; }
    bool IsBossLevel(int level) const
    {
        return level % bossLevelEveryNthLevel == 0 || Contains(specialBossLevels, level);
    }
    bool IsSpecialBonusLevel(int level) const { return Contains(specialBonuses, level); }

private:
    static bool Contains(const std::vector<int>& levels, int level)
    {
        return std::find(levels.begin(), levels.end(), level) != levels.end();
    }
};
}  // namespace Pexora
