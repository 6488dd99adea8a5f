#pragma once

#include "game/interface/arena_wheel/menu_arena_wheel_component.h"

namespace Platform
{
class CCanvasGroup;
}

namespace Pexora
{
// The tutorial's hint on the wheel, shown only at the tutorial's spin step.
class CMenuArenaWheelTutorial final : public CMenuArenaWheelComponent
{
public:
    void Init(CMenuArenaWheel& menu) override;
    void InitData(const SCurrency& reward, EBattleResult result) override;

private:
    Platform::CCanvasGroup* canvasGroup = nullptr;
};
}  // namespace Pexora
