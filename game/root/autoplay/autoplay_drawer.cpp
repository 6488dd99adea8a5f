/*
 * Reads the state of the inventory menu and maps a flat slot index onto its rows and columns. Slot
 * goes straight to the menu's core without a check, so an index must come from below SlotCount,
 * which is 0 while the drawer is unavailable.
 */
#include "game/root/autoplay/autoplay_drawer.h"

#include "game/interface/inventory/menu_arena_inventory.h"
#include "game/interface/inventory/menu_arena_inventory_core.h"
#include "game/interface/inventory/menu_arena_inventory_item.h"
#include "game/interface/inventory/menu_arena_inventory_unit.h"
#include "platform/object/object.h"

namespace Pexora
{
namespace
{
constexpr const char* kHeaderNode = "Header";
constexpr int kColumns = CMenuArenaInventoryCore::kRowItemCount;
}  // namespace

bool CAutoplayDrawer::IsAvailable() const
{
    return drawer != nullptr && drawer->IsAvailable() && drawer->Enabled() && drawer->Core() != nullptr;
}

bool CAutoplayDrawer::IsOpen() const
{
    return IsAvailable() && drawer->State() == EInventoryState::Open;
}

bool CAutoplayDrawer::IsSliding() const
{
    return drawer != nullptr && drawer->IsSliding();
}

Platform::CObject* CAutoplayDrawer::Header() const
{
    return drawer != nullptr ? drawer->Object().FindChild(kHeaderNode) : nullptr;
}

int CAutoplayDrawer::SlotCount() const
{
    return IsAvailable() ? drawer->Core()->RowCount() * kColumns : 0;
}

CMenuArenaInventoryItem* CAutoplayDrawer::Slot(int index) const
{
    // The row comes first: with 4 slots to a row, index 6 would be row 1, column 2.
    return drawer->Core()->GetItem(Vector2Int(index / kColumns, index % kColumns));
}

EUnit CAutoplayDrawer::KindIn(const CMenuArenaInventoryItem& slot)
{
    return slot.HasUnit() ? slot.unit->ActiveUnit() : EUnit::None;
}

CMenuArenaInventoryItem* CAutoplayDrawer::FindFreeSlot() const
{
    // A null slot is passed over, not taken for a free one.
    for (int i = 0; i < SlotCount(); ++i)
        if (CMenuArenaInventoryItem* slot = Slot(i); slot != nullptr && !slot->HasUnit())
            return slot;
    return nullptr;
}
}  // namespace Pexora
