#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "game/model/config/enum_table.h"

namespace Pexora
{
#define PEXORA_ECAMERAPOSITION(X) X(None, 0) X(Arena, 1) X(Battle, 2) X(Inventory, 3) X(World, 4)
PEXORA_ENUM(ECameraPosition, int32_t, PEXORA_ECAMERAPOSITION)

#define PEXORA_ECAMERAMOVEMENT(X) X(None, 0) X(Interpolation, 1) X(Force, 2)
PEXORA_ENUM(ECameraMovement, int32_t, PEXORA_ECAMERAMOVEMENT)

// A request to move the camera rig to a named anchor, eased or at once, shifted by an offset.
struct SCameraCommand
{
    ECameraPosition Position = ECameraPosition::None;
    ECameraMovement Movement = ECameraMovement::Interpolation;
    glm::vec3 Offset{0.0f};

    SCameraCommand() = default;
    explicit SCameraCommand(ECameraPosition position) : Position(position) {}
    SCameraCommand(ECameraPosition position, ECameraMovement movement)
        : Position(position), Movement(movement)
    {
    }
    SCameraCommand(ECameraPosition position, ECameraMovement movement, const glm::vec3& offset)
        : Position(position), Movement(movement), Offset(offset)
    {
    }
};
}  // namespace Pexora
