#pragma once

#include "engine/presentation/widgets/ui_text.h"
#include "game/interface/arena_wheel/menu_arena_wheel_component.h"

namespace Platform
{
class CRectTransform;
}

namespace Pexora
{
class CMenuArenaWheelItem;

// The coins the segment under the arrow pays, written out in full; the label widens with the digits.
class CMenuArenaWheelReward final : public CMenuArenaWheelComponent
{
public:
    // Designer data, bound from the layout.
    VelmoEngine::CUiText label;

    // The label's width for a reward in units of its designed width: one per digit, plus one.
    static int WidthUnits(int reward);

    void Init(CMenuArenaWheel& menu) override;
    void InitData(const SCurrency& reward, EBattleResult result) override;

protected:
    void OnTeardown() override;

private:
    void OnActiveItemChanged(CMenuArenaWheelItem& item);

    Platform::CRectTransform* labelRect = nullptr;
    float designedWidth = 0.0f;  // [Units: canvas units]
    int baseReward = 1;
};
}  // namespace Pexora
