#pragma once

#include "game/interface/menu_id.h"
#include "game/interface/menu_pexora.h"

namespace Pexora
{
class CConfigBonusIncome;
class CMenuBonusIncomeClaimButton;
class CMenuBonusIncomeRewardVisual;
class CPlayerDataAd;

// The bonus-income offer opened from the balloon: coins for a rewarded ad. The game stands still
// while it is open; closing gives back the time scale it found.
class CMenuBonusIncome : public CMenuPexora
{
public:
    // Designer data, bound from the layout.
    CMenuBonusIncomeClaimButton* claimButton = nullptr;
    CMenuBonusIncomeRewardVisual* reward = nullptr;

    int GetMenuId() const override { return ToInt(EMenuId::BonusIncome); }
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;

    void ClaimReward();
    void SetTime(float value);
    // The coins the offer gives: the level reward at completeness 1 times the config's multiplier.
    int RewardValue() const;
    bool OfferTaken() const { return offerTaken; }
    float SavedTimeScale() const { return timeScale; }
    CPlayerDataAd* AdData() const { return adData; }

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;

private:
    void Grant();

    const CConfigBonusIncome* config = nullptr;
    CPlayerDataAd* adData = nullptr;
    float timeScale = 1.0f;
    bool offerTaken = false;
};
}  // namespace Pexora
