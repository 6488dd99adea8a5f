#pragma once

#include "game/interface/arena/menu_arena_component.h"

namespace Platform
{
class CClickable;
}

namespace Pexora
{
// A button of the arena menu: listens to its button from Init to its teardown; a click plays the
// click sound.
class CMenuArenaButton : public CMenuArenaComponent
{
public:
    // Designer data, bound from the layout.
    Platform::CClickable* button = nullptr;

    void Init(CMenuArena& owner) override;

protected:
    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    virtual void OnButtonClick();
    void OnTeardown() override;
};
}  // namespace Pexora
