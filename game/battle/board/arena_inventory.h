#pragma once

#include "game/model/config/config_ids.h"
#include "game/model/systems/vector2_int.h"

namespace Pexora
{
class CUnitBase;

// The arena menu's inventory drawer as the drag control sees it.
class IArenaInventory
{
public:
    virtual ~IArenaInventory() = default;

    // The kind in the slot under the pointer, lifted out of the drawer with the slot it came from; None
    // when nothing is there. Its saved record stays until the drop: the drag control removes it once the
    // unit stands on the board, so a game killed mid-drag loses nothing.
    virtual EUnit TryRemoveUnit(Vector2Int& slot) = 0;
    // Stores a dropped unit in the free slot under the pointer, else the slot it was lifted from in this
    // drag (another free slot when that one was taken meanwhile), saving its record; false when no slot
    // takes it.
    virtual bool TryAddUnit(const CUnitBase& unit) = 0;
    // Closes the open drawer unless the pointer is over it or over the interface.
    virtual void TryCloseInventory() = 0;
    // Every frame of a drag with the dragged unit, and once with none at the drop.
    virtual void UpdateInventory(const CUnitBase* unit) = 0;
};
}  // namespace Pexora
