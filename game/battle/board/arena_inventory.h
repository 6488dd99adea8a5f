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

    // The kind in the slot under the pointer, taken out of the drawer and out of the saved units, with
    // the slot it came from; None when nothing is there.
    virtual EUnit TryRemoveUnit(Vector2Int& slot) = 0;
    // Stores a dropped unit in the slot under the pointer, else the slot it was taken from in this
    // drag, saving its record; false when no slot takes it.
    virtual bool TryAddUnit(const CUnitBase& unit) = 0;
    // Closes the open drawer unless the pointer is over it or over the interface.
    virtual void TryCloseInventory() = 0;
    // Every frame of a drag with the dragged unit, and once with none at the drop.
    virtual void UpdateInventory(const CUnitBase* unit) = 0;
};
}  // namespace Pexora
