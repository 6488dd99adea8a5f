#pragma once

#include <optional>

#include "game/model/systems/vector2_int.h"

namespace Pexora
{
class CArenaGridElement;
class CUnitBase;

// The drag in progress: the unit and where it was taken from, a board cell or an inventory slot.
struct SArenaMovementCommand
{
    CUnitBase* Unit = nullptr;
    CArenaGridElement* Element = nullptr;
    std::optional<Vector2Int> InventorySlot;

    SArenaMovementCommand() = default;
    SArenaMovementCommand(CUnitBase* unit, Vector2Int slot) : Unit(unit), InventorySlot(slot) {}
    SArenaMovementCommand(CUnitBase* unit, CArenaGridElement* element) : Unit(unit), Element(element) {}
};
}  // namespace Pexora
