#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/foundation/config/config.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"

namespace Pexora
{
struct SStatistic
{
    EStatistic Type = EStatistic::None;
    int Value = 0;

    bool operator==(const SStatistic&) const = default;
};

// Designer values of one behaviour state of a unit kind; the battle makes one state per unit from it.
// An Attack state with a projectile fires it, one without hits in melee.
struct SUnitStateConfig
{
    EUnitState type = EUnitState::None;
    float waitingTime = 1.0f;  // Idle: seconds before the next state
    std::vector<EUnitState> nextStates{EUnitState::Idle};
    float soundDelay = 0.5f;  // Chase: seconds between steps
    EProjectile projectile = EProjectile::None;
    float fireTime = 0.5f;  // ranged Attack: seconds into the attack when the shot leaves
};

class CConfigUnit : public VelmoEngine::CConfig<EUnit>
{
public:
    EUnitType type = EUnitType::None;
    EUnitRank rank = EUnitRank::None;
    std::string icon;
    std::string image;
    std::string prefab;  // the unit's object template
    std::vector<SStatistic> statistics;
    EUnit mergeUnit = EUnit::None;  // what two of this unit merge into
    std::vector<SUnitStateConfig> states;
    EAudio soundAmbient = EAudio::None;

    EUnitType Type() const { return type; }
    EUnitRank Rank() const { return rank; }
    const std::string& Icon() const { return icon; }
    const std::string& Image() const { return image; }
    const std::string& Prefab() const { return prefab; }
    EUnit MergeUnit() const { return mergeUnit; }
    const std::vector<SUnitStateConfig>& States() const { return states; }
    EAudio SoundAmbient() const { return soundAmbient; }

    // How many rank-1 units make this one: 2^(rank - 1); 0 for a record without a rank.
    int GetMergeCount() const { return rank == EUnitRank::None ? 0 : 1 << (ToInt(rank) - 1); }
    // The first statistic of that type, else the empty statistic.
    SStatistic GetStatistic(EStatistic statisticType) const
    {
        for (const SStatistic& statistic : statistics)
            if (statistic.Type == statisticType)
                return statistic;
        return SStatistic{};
    }
    const std::vector<SStatistic>& GetStatistics() const { return statistics; }
};

class CConfigUnitType : public VelmoEngine::CConfig<EUnitType>
{
public:
    std::string icon;

    const std::string& Icon() const { return icon; }
};

class CConfigStatistic : public VelmoEngine::CConfig<EStatistic>
{
public:
    std::string icon;
    glm::vec4 iconColor{1.0f, 1.0f, 1.0f, 1.0f};

    const std::string& Icon() const { return icon; }
    const glm::vec4& IconColor() const { return iconColor; }
};
}  // namespace Pexora
