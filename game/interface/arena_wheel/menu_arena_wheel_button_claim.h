#pragma once

#include <string>

#include "engine/presentation/widgets/ui_text.h"
#include "game/interface/arena_wheel/menu_arena_wheel_button.h"

namespace Platform
{
class CObject;
}

namespace VelmoEngine
{
class CTweener;
}

namespace Pexora
{
class CMenuArenaWheelItem;
class CUiNumber;

// Claim: shows what the segment under the arrow pays ("FREE" before the player's first claim, the ad
// icon after it) and stops the wheel when pressed.
class CMenuArenaWheelButtonClaim final : public CMenuArenaWheelButton
{
public:
    static constexpr const char* kFreeKey = "Generic.Free";
    static constexpr const char* kClaimKey = "Generic.Claim";

    // Designer data, bound from the layout.
    Platform::CObject* icon = nullptr;  // the ad icon
    VelmoEngine::CUiText labelClaim;
    CUiNumber* labelReward = nullptr;
    VelmoEngine::CUiText labelMultiplier;
    VelmoEngine::CTweener* attentionTween = nullptr;

    void Init(CMenuArenaWheel& menu) override;
    void InitData(const SCurrency& reward, EBattleResult result) override;
    void Release() override;

protected:
    void OnClick() override;
    void OnTeardown() override;

private:
    void OnActiveItemChanged(CMenuArenaWheelItem& item);
    void ShowItem(const CMenuArenaWheelItem& item);

    int rewardValue = 0;
    std::string multiplierText;  // reused for the label
};
}  // namespace Pexora
