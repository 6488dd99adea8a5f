#pragma once

#include <functional>
#include <vector>

#include "engine/foundation/events/event.h"
#include "game/battle/arena/arena_reward_wheel.h"
#include "game/interface/menu_pexora.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/currency.h"
#include "platform/routines/routine.h"

namespace Platform
{
class CRectTransform;
class CTransform;
}  // namespace Platform

namespace Pexora
{
class CMenuArenaWheelButtonClaim;
class CMenuArenaWheelCore;
class CMenuArenaWheelItem;
class CPlayerDataAd;
class CPlayerDataManager;
class IMenuArenaWheelComponent;
struct SMenuManagerContext;

// The reward wheel after a battle. Claim stops the arrow and pays the base reward times the multiplier
// under it (the player's very first claim free, every later one after a rewarded ad); Close pays the
// base reward alone. The reward is paid once per opening: a claim or close under way holds off the rest.
class CMenuArenaWheel final : public CMenuPexora, public IArenaRewardWheel
{
public:
    static constexpr double kCloseDelaySeconds = 1.0;  // after a paid claim, scaled time

    // Designer data, bound from the layout.
    Platform::CRectTransform* wheelArea = nullptr;   // where the tutorial's hand points
    Platform::CTransform* particleSource = nullptr;  // where the paid coins fly from

    // The segment the arrow has just moved onto.
    VelmoEngine::CEvent<CMenuArenaWheelItem&> OnActiveItemChanged;

    int GetMenuId() const override;
    // The back key never closes the wheel: the reward must be taken.
    bool CanBeClosedByEscape() const override { return false; }
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;
    // Called by the manager each time the wheel opens.
    void InitData(const SCurrency& reward, EBattleResult result, std::function<void()> onRewardClaim);

    // The Claim button.
    void ClaimReward();
    // The Close button: the base reward, then the game goes on.
    void DiscardReward() override;
    // Pays nothing: the caller's callback, then the wheel closes.
    void CloseMenu();

    // Open and waiting for the player: no claim or close under way.
    bool IsOpen() const override { return IsActive() && !isProcessing; }
    const SCurrency& BattleReward() const override { return battleReward; }
    EBattleResult BattleResult() const override { return battleResult; }
    bool IsProcessing() const { return isProcessing; }
    // False until the player's first claim was paid; the claim after it needs an ad.
    bool IsFreeClaimTaken() const;

    CMenuArenaWheelCore* Wheel() const { return wheel; }
    Platform::CRectTransform* GetWheelAreaTransform() const { return wheelArea; }
    Platform::CRectTransform* GetButtonClaimTransform() const;
    CPlayerDataManager* PlayerDataManager() const;
    // What the game controller handed the menus; null before Init.
    const SMenuManagerContext* Services() const;

protected:
    void OnTeardown() override;
    void MenuCloseEnd() override;

private:
    // Null without player data.
    CPlayerDataAd* AdRecord() const;
    void Pay(int multiplier, bool ad);
    Platform::CRoutine CloseAfterPayment();

    std::vector<IMenuArenaWheelComponent*> components;  // the core first, so the others read its segments
    CMenuArenaWheelCore* wheel = nullptr;
    CMenuArenaWheelButtonClaim* buttonClaim = nullptr;
    bool isProcessing = false;
    SCurrency battleReward;
    EBattleResult battleResult = EBattleResult::None;
    std::function<void()> onRewardClaim;
    int paidMultiplier = 0;
};
}  // namespace Pexora
