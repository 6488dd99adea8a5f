/*
 * Stops the game clock while the offer is open and pays out its coins at most once per opening.
 * Opening saves the time scale and sets it to zero; ClaimReward then grants at once or through an
 * ad. Grant queues the close, which restores the time scale and reports whether the offer was
 * taken. Init has to run first, since it looks up the config and the ad data that the other
 * methods read.
 */
#include "game/interface/bonus_income/menu_bonus_income.h"

#include "game/interface/bonus_income/menu_bonus_income_claim_button.h"
#include "game/interface/bonus_income/menu_bonus_income_reward_visual.h"
#include "game/interface/menu_manager.h"
#include "game/interface/rewarded_ads.h"
#include "game/model/config/resources.h"
#include "game/model/economy/economy_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/world.h"

namespace Pexora
{
VelmoEngine::CMenuBase* CMenuBonusIncome::Init(VelmoEngine::CMenuManagerBase* manager)
{
    const auto* menus = dynamic_cast<const CMenuManager*>(manager);
    if (menus != nullptr && menus->Context().Resources != nullptr)
        config = &menus->Context().Resources->BonusIncome();
    if (menus != nullptr && menus->Context().PlayerData != nullptr)
        adData = &menus->Context().PlayerData->Ads()[EAdSourceRewarded::BonusIncome];
    if (claimButton != nullptr)
        claimButton->Init(*this);
    if (reward != nullptr)
        reward->Init();
    return CMenuPexora::Init(manager);
}

int CMenuBonusIncome::RewardValue() const
{
    const CMenuManager* menus = GameMenuManager();
    // Without a config or an economy the offer is worth 0. The label and Grant both ask here, so
    // they share one formula.
    if (config == nullptr || menus == nullptr || menus->Context().Economy == nullptr)
        return 0;
    return config->RewardValue(menus->Context().Economy->ComputeLevelReward(1.0f));
}

void CMenuBonusIncome::MenuOpenStart()
{
    CMenuPexora::MenuOpenStart();
    // Missing ad data counts as a used free claim, so the button gets the ad look.
    if (claimButton != nullptr)
        claimButton->Repaint(adData == nullptr || adData->IsFreeRewardTaken());
    if (reward != nullptr)
        reward->Repaint(RewardValue());
    offerTaken = false;
    // Saved before SetTime(0.0f); the other way round, closing would restore 0 and leave the game
    // standing.
    timeScale = static_cast<float>(World().Clock().TimeScale());
    SetTime(0.0f);
}

void CMenuBonusIncome::MenuCloseStart()
{
    CMenuPexora::MenuCloseStart();
    SetTime(timeScale);
    if (const CMenuManager* menus = GameMenuManager())
        SInterfaceAnalytics::Call(menus->Context().Analytics.BonusReward, offerTaken);
}

void CMenuBonusIncome::SetTime(float value)
{
    World().Clock().SetTimeScale(value);
}

void CMenuBonusIncome::ClaimReward()
{
    // One grant per opening; the menu is already closing.
    if (offerTaken)
        return;
    if (adData != nullptr && !adData->IsFreeRewardTaken())
    {
        Grant();
        adData->SetRewardIsTaken();
        return;
    }
    const CMenuManager* menus = GameMenuManager();
    if (IRewardedAds* ads = menus != nullptr ? menus->Context().Ads : nullptr)
        ads->TryPlayAd([this] { Grant(); }, {}, EAdSourceRewarded::BonusIncome);
}

void CMenuBonusIncome::Grant()
{
    const CMenuManager* menus = GameMenuManager();
    // The ad's callback arrives here without passing ClaimReward's check, so a second grant is
    // stopped here too.
    if (offerTaken || menus == nullptr || menus->Context().PlayerData == nullptr)
        return;
    menus->Context().PlayerData->Currency().AddCurrency(ECurrency::SoftCurrency, RewardValue(),
                                                        reward != nullptr ? reward->particleSource : nullptr);
    // Set before the close is queued, so that MenuCloseStart reports the offer as taken.
    offerTaken = true;
    QueuCloseThisMenu();
}
}  // namespace Pexora
