#pragma once

#include "game/model/config/config_ids.h"

namespace Platform
{
class CObject;
}

namespace Pexora
{
class CMenuArenaInventory;
class CMenuArenaInventoryItem;

// The arena's inventory drawer as the scripted player sees it: whether it is there and open, its
// header to tap and its slots to drag units from and onto.
class CAutoplayDrawer
{
public:
    // drawer may be null (a game without one): then it is never available.
    explicit CAutoplayDrawer(CMenuArenaInventory* drawer) : drawer(drawer) {}

    // Unlocked and standing with the open arena menu.
    bool IsAvailable() const;
    bool IsOpen() const;
    bool IsSliding() const;
    Platform::CObject* Header() const;
    // The slots row by row; a slot may be null while its row is not made.
    int SlotCount() const;
    CMenuArenaInventoryItem* Slot(int index) const;
    // The kind a slot shows, None when it is free.
    static EUnit KindIn(const CMenuArenaInventoryItem& slot);
    // The first free slot; null when every one is taken.
    CMenuArenaInventoryItem* FindFreeSlot() const;

private:
    CMenuArenaInventory* drawer;
};
}  // namespace Pexora
