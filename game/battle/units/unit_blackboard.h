#pragma once

#include <glm/vec3.hpp>

#include "game/model/player_data/player_data_enums.h"
#include "game/model/systems/vector2_int.h"

namespace Pexora
{
// A unit's shared run-time values, read by its states, the unit manager and the projectiles.
class CUnitBlackboard
{
public:
    glm::vec3 Position{0.0f};
    Vector2Int PositionGrid{0, 0};  // column and row of its board cell
    glm::vec3 Velocity{0.0f};       // the navigation agent's
    float AgentRadius = 0.0f;
    bool IsDead = false;
    bool IsActive = false;
    ETeam Team = ETeam::None;

    // Back to a unit in its pool.
    void Release()
    {
        Position = glm::vec3(0.0f);
        PositionGrid = Vector2Int(0, 0);
        Velocity = glm::vec3(0.0f);
        IsDead = false;
        IsActive = false;
        Team = ETeam::None;
    }
};
}  // namespace Pexora
