#pragma once

#include "game/interface/arena_wheel/menu_arena_wheel_component.h"

namespace Platform
{
class CClickable;
}

namespace Pexora
{
// A button of the reward wheel: the button on its own node, pressed through OnClick.
class CMenuArenaWheelButton : public CMenuArenaWheelComponent
{
public:
    void Init(CMenuArenaWheel& menu) override;
    Platform::CClickable* Button() const { return button; }

protected:
    virtual void OnClick() = 0;
    void OnTeardown() override;
    void PlayClick() const;

private:
    Platform::CClickable* button = nullptr;
    int clickListener = 0;
};

// Close: the base reward without a spin.
class CMenuArenaWheelButtonClose final : public CMenuArenaWheelButton
{
protected:
    void OnClick() override;
};
}  // namespace Pexora
