#pragma once

#include "platform/object/component.h"

namespace Pexora
{
class CMenuArenaInventory;
class CUnitBase;

// The hooks the drawer fans out to its parts.
class IMenuArenaInventoryComponent
{
public:
    virtual ~IMenuArenaInventoryComponent() = default;
    virtual void Init(CMenuArenaInventory& inventory) = 0;
    // Each opening of the arena menu.
    virtual void InitData() = 0;
    // Every frame of a drag with the dragged unit, once with none at the drop.
    virtual void UpdateUnit(const CUnitBase* unit) = 0;
    // The arena menu closed.
    virtual void Release() = 0;
};

// A drawer part that only needs to know its drawer.
class CMenuArenaInventoryComponent : public Platform::CComponent, public IMenuArenaInventoryComponent
{
public:
    void Init(CMenuArenaInventory& owner) override { inventory = &owner; }
    void InitData() override {}
    void UpdateUnit(const CUnitBase*) override {}
    void Release() override {}

protected:
    CMenuArenaInventory* inventory = nullptr;
};
}  // namespace Pexora
