#pragma once

#include "game/menus/world/menu_world_component.h"
#include "platform/object/component.h"

namespace Platform
{
class CClickable;
}

namespace Pexora
{
// A button of the world menu: it clicks with the sound and hands the press to the derived button.
class CMenuWorldButton : public Platform::CComponent, public IMenuWorldComponent
{
public:
    // Designer data.
    Platform::CClickable* button = nullptr;

    void Init(CMenuWorld& owner) override;
    void InitData() override {}
    void Release() override {}

protected:
    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    virtual void OnButtonClick();
    void OnTeardown() override { UnregisterEvents(); }

    CMenuWorld* menu = nullptr;

private:
    int clickListener = -1;
};
}  // namespace Pexora
