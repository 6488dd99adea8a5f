#pragma once

#include <algorithm>
#include <string>

#include "engine/foundation/config/config.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/currency.h"

namespace Pexora
{
// A permanent upgrade bought level by level.
class CConfigUpgrade : public VelmoEngine::CConfig<EUpgrade>
{
public:
    bool ignore = false;            // not offered
    int levelIncrease = 0;          // percent added per level
    int levelCount = 0;             // highest level that counts
    SCurrencySerialized priceBase;  // price of the first level
    int priceIncrease = 0;          // added per further level
    std::string icon;

    bool Ignore() const { return ignore; }
    int LevelIncrease() const { return levelIncrease; }
    int LevelCount() const { return levelCount; }
    const std::string& Icon() const { return icon; }
    // The localised texts ("Upgrade.<id>.Name", "Upgrade.<id>.Description").
    std::string Name() const;
    std::string Description() const;

    // Nothing is left to buy from here on.
    bool IsMaxLevel(int level) const { return level >= levelCount; }
    SCurrency GetPrice(int level) const
    {
        return SCurrency{priceBase.Id, priceBase.Value + std::max(0, priceIncrease * (level - 1))};
    }
    // The share the upgrade adds at that level, e.g. 0.25 for 5 levels of 5 %.
    float GetValue(int level) const
    {
        return static_cast<float>(std::min(level, levelCount) * levelIncrease) / 100.0f;
    }
    float GetMultiplier(int level) const { return 1.0f + GetValue(level); }
    float GetMultiplierInverse(int level) const { return 1.0f - GetValue(level); }
};
}  // namespace Pexora
