/*
 * Carries ownership of the no-ads reward from the player data store to the ads manager,
 * subscribing to changes only if it is not owned yet.
 */
#include "services/no_ads_controller.h"

#include "game/model/player_data/player_data_manager.h"
#include "game/model/player_data/player_data_store.h"
#include "services/ads_manager_pexora.h"

namespace Pexora
{
void CNoAdsController::Init(CPlayerDataManager& pPlayerDataManager, CAdsManagerPexora& pAdsManager)
{
    playerDataManager = &pPlayerDataManager;
    adsManager = &pAdsManager;
    if (playerDataManager->Store().GetClaimedRewardCount(EReward::NoAds) > 0)
    {
        pAdsManager.SetNoAdsState(true);
        return;
    }
    playerDataManager->Store().OnRewardChange.AddListener({this, &CNoAdsController::OnRewardChange});
    listening = true;
}

void CNoAdsController::OnTeardown()
{
    // Stays false when Init returned early or never ran; in the latter case playerDataManager is
    // still null.
    if (listening)
        playerDataManager->Store().OnRewardChange.RemoveListener({this, &CNoAdsController::OnRewardChange});
}

void CNoAdsController::OnRewardChange(EReward reward)
{
    if (reward != EReward::NoAds)
        return;
    // The handle is resolved at each change, so a manager that is already gone is skipped.
    if (CAdsManagerPexora* manager = adsManager.Get())
        manager->SetNoAdsState(true);
}
}  // namespace Pexora
