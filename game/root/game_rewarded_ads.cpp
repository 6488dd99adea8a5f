/*
 * Passes the menus' requests on to the ads manager, handing over both callbacks, and asks for
 * readiness of the rewarded placement only.
 */
#include "game/root/game_rewarded_ads.h"

#include <utility>

#include "services/ads_manager_pexora.h"

namespace Pexora
{
void CGameRewardedAds::TryPlayAd(std::function<void()> onFinish, std::function<void()> onFailed,
                                 EAdSourceRewarded source)
{
    ads.TryPlayAd(std::move(onFinish), std::move(onFailed), source);
}

bool CGameRewardedAds::IsAdReady() const
{
    return ads.IsAdReady(VelmoEngine::EAdPlacement::Rewarded);
}
}  // namespace Pexora
