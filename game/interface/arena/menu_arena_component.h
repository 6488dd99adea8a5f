#pragma once

#include "platform/object/component.h"

namespace Pexora
{
class CMenuArena;

// A part of the arena menu, set up by the menu once and told of each opening and closing.
class IMenuArenaComponent
{
public:
    virtual ~IMenuArenaComponent() = default;
    virtual void Init(CMenuArena& menu) = 0;
    // Each time the menu opens.
    virtual void InitData() = 0;
    // Each time the menu has closed.
    virtual void Release() = 0;
};

// Base of the arena menu's parts: keeps the menu.
class CMenuArenaComponent : public Platform::CComponent, public IMenuArenaComponent
{
public:
    void Init(CMenuArena& owner) override { menu = &owner; }
    void InitData() override {}
    void Release() override {}

protected:
    CMenuArena* menu = nullptr;
};
}  // namespace Pexora
