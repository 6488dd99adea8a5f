#pragma once

#include <vector>

#include "engine/foundation/config/config.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/currency.h"
#include "game/model/config/variable_reward.h"

namespace Pexora
{
// A one-time reward.
class CConfigReward : public VelmoEngine::CConfig<EReward>
{
public:
    std::vector<SCurrencySerialized> currencies;
    std::vector<EUnit> units;

    const std::vector<SCurrencySerialized>& Currencies() const { return currencies; }
    const std::vector<EUnit>& Units() const { return units; }
    // The first unit; the best-unit placeholder stands for the player's highest unlocked unit, which
    // the caller passes from the player data.
    EUnit GetUnit(EUnit highestUnlockedUnit) const
    {
        if (units.empty())
            return EUnit::None;
        return units.front() == EUnit::Special_01_BestPlayerUnit ? highestUnlockedUnit : units.front();
    }
};

// The reward of one day of the seven-day calendar.
class CConfigDailyReward : public VelmoEngine::CConfig<EDailyReward>
{
public:
    SVariableReward reward;

    SVariableReward Reward() const { return reward; }
};
}  // namespace Pexora
