#pragma once

#include "game/model/config/config_field_enums.h"
#include "game/model/config/currency.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace Pexora
{
class CMenuArenaWheel;

// A part of the reward wheel: set up once with the menu, filled at every opening, reset at closing.
class IMenuArenaWheelComponent
{
public:
    virtual ~IMenuArenaWheelComponent() = default;

    virtual void Init(CMenuArenaWheel& menu) = 0;
    virtual void InitData(const SCurrency& reward, EBattleResult result) = 0;
    virtual void Release() = 0;
};

// Base of the wheel's parts: keeps the menu; filling and resetting do nothing unless a part needs them.
class CMenuArenaWheelComponent : public Platform::CComponent, public IMenuArenaWheelComponent
{
public:
    void Init(CMenuArenaWheel& owner) override;
    void InitData(const SCurrency&, EBattleResult) override {}
    void Release() override {}

protected:
    // A handle: at teardown a part may outlive the menu above it.
    Platform::CHandle<CMenuArenaWheel> menu;
};
}  // namespace Pexora
