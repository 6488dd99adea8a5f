/*
 * Connects the header button's click to the drawer's toggle for as long as the header lives.
 */
#include "game/interface/inventory/menu_arena_inventory_header.h"

#include "game/interface/inventory/menu_arena_inventory.h"
#include "platform/ui/clickable.h"

namespace Pexora
{
void CMenuArenaInventoryHeader::Init(CMenuArenaInventory& owner)
{
    CMenuArenaInventoryComponent::Init(owner);
    // A negative id means not subscribed, so a second Init cannot make one tap toggle twice.
    if (button != nullptr && clickListener < 0)
        clickListener = button->OnClick().AddListener([this] { inventory->TryMoveInventory(); });
}

void CMenuArenaInventoryHeader::OnTeardown()
{
    if (button != nullptr && clickListener >= 0)
        button->OnClick().RemoveListener(clickListener);
    clickListener = -1;
}
}  // namespace Pexora
