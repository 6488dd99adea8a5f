#pragma once

#include "game/model/config/config_ids.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace Pexora
{
class CMenuUnlockedUnit;

// A part of the unlocked-unit popup: set up once with the popup, filled for each unit, reset at closing.
class IMenuUnlockedUnitComponent
{
public:
    virtual ~IMenuUnlockedUnitComponent() = default;

    virtual void Init(CMenuUnlockedUnit& menu) = 0;
    virtual void InitData(EUnit unit) = 0;
    virtual void Release() = 0;
};

// Base of the popup's parts: keeps the popup; filling and resetting do nothing unless a part needs them.
class CMenuUnlockedUnitComponent : public Platform::CComponent, public IMenuUnlockedUnitComponent
{
public:
    void Init(CMenuUnlockedUnit& owner) override;
    void InitData(EUnit) override {}
    void Release() override {}

protected:
    Platform::CHandle<CMenuUnlockedUnit> menu;
};
}  // namespace Pexora
