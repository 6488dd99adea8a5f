#pragma once

#include "game/interface/inventory/menu_arena_inventory_component.h"

namespace Platform
{
class CClickable;
}

namespace Pexora
{
// The drawer's header: a tap slides the drawer open or shut.
class CMenuArenaInventoryHeader final : public CMenuArenaInventoryComponent
{
public:
    // Designer data, bound from the layout.
    Platform::CClickable* button = nullptr;

    void Init(CMenuArenaInventory& owner) override;

protected:
    void OnTeardown() override;

private:
    int clickListener = -1;
};
}  // namespace Pexora
