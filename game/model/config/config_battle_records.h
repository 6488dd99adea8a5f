#pragma once

#include <vector>

#include "engine/foundation/config/config.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"

namespace Pexora
{
// The segments of the reward wheel for one battle result.
class CConfigArenaWheel : public VelmoEngine::CConfig<EArenaWheelType>
{
public:
    static constexpr int kSegments = 6;

    EBattleResult battleResult = EBattleResult::None;
    std::vector<int> multipliers = std::vector<int>(kSegments, 0);

    EBattleResult BattleResult() const { return battleResult; }
    const std::vector<int>& Multipliers() const { return multipliers; }
};

// The boss that is the enemy at exactly one player level.
class CConfigBoss : public VelmoEngine::CConfig<EUnit>
{
public:
    int level = 0;

    int Level() const { return level; }
};

// A fixed enemy line-up of one player level.
class CConfigLevel : public VelmoEngine::CConfig<ELevel>
{
public:
    std::vector<EUnit> units;

    const std::vector<EUnit>& Units() const { return units; }
};
}  // namespace Pexora
