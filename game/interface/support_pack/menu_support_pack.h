#pragma once

#include "game/interface/menu_id.h"
#include "game/interface/menu_pexora.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/currency.h"

namespace Pexora
{
class CConfigSupportPack;
class CConfigUnit;
class CMenuSupportPackAdButton;
class CMenuSupportPackCrystalsButton;
class CPlayerDataManager;
class CUiCoins;
class CUiUnit;

// Help after a run of defeats: coins and a strong ant, for crystals or for two rewarded ads watched
// during one opening. The ant is placed once the menu has closed.
class CMenuSupportPack : public CMenuPexora
{
public:
    static constexpr const char* kNotEnoughCrystalsKey = "Generic.NotEnoughCrystals";
    static constexpr double kCloseAfterAdsSeconds = 0.5;

    // Designer data, bound from the layout.
    CMenuSupportPackCrystalsButton* crystalsButton = nullptr;
    CMenuSupportPackAdButton* adButton = nullptr;
    CUiUnit* bestUnit = nullptr;
    CUiCoins* coinsBonus = nullptr;

    int GetMenuId() const override { return ToInt(EMenuId::SupportPack); }
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;

    // The rank below the highest kind the player has unlocked, of the same type, at least rank 1.
    static EUnit RewardUnitFor(const CConfigUnit& best);
    // Whether the pack's ant fits among the player's units; the tooltip tells when not.
    bool HasSpaceForUnit() const;
    // Gives the coins and closes; false, and nothing given, when the ant has no room.
    bool AddRewards(bool isByAd);
    void SetButtonsInteractable(bool state);
    void SetBestPlayerUnit();
    void SetCurrencyReward();
    void SpawnUnit();

    const SCurrency& SoftCurrencyReward() const { return softCurrencyReward; }
    EUnit RewardUnit() const { return rewardUnit; }
    bool RewardGiven() const { return rewardGiven; }
    CPlayerDataManager* PlayerData() const;
    const CConfigSupportPack* Config() const;

protected:
    void MenuOpenStart() override;
    void MenuCloseEnd() override;

private:
    bool rewardGiven = false;
    SCurrency softCurrencyReward;
    EUnit rewardUnit = EUnit::None;
};
}  // namespace Pexora
