#pragma once

#include <vector>

#include "engine/presentation/widgets/ui_text.h"
#include "game/interface/arena_wheel/menu_arena_wheel_component.h"

namespace VelmoEngine
{
class CMultiImageBase;
}

namespace Pexora
{
class CUiNumber;

// The wheel's title: the battle's result in words and pictures, and the base reward.
class CMenuArenaWheelHeader final : public CMenuArenaWheelComponent
{
public:
    // Designer data, bound from the layout.
    std::vector<VelmoEngine::CMultiImageBase*> images;  // one picture per result: victory, defeat, draw
    CUiNumber* label = nullptr;
    VelmoEngine::CUiText labelBattle;

    // Victory 0, defeat 1, draw 2; a battle without a result shows the defeat's picture, as its words and
    // the curtain's tint do.
    static int ImageIndex(EBattleResult result);
    static const char* BattleKey(EBattleResult result);

    void Init(CMenuArenaWheel& menu) override;
    void InitData(const SCurrency& reward, EBattleResult result) override;
};
}  // namespace Pexora
