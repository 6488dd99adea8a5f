/*
 * Guards a rewarded ad with one flag: set when an ad is asked for, cleared by the answer or by
 * Reset.
 */
#include "game/interface/rewarded_ad_request.h"

#include <utility>

#include "game/interface/menu_manager.h"
#include "game/interface/menu_pexora.h"
#include "game/interface/rewarded_ads.h"

namespace Pexora
{
void CRewardedAdRequest::TryPlay(const CMenuPexora& menu, EAdSourceRewarded source,
                                 std::function<void()> onWatched)
{
    const CMenuManager* menus = menu.GameMenuManager();
    TryPlay(menus != nullptr ? menus->Context().Ads : nullptr, source, std::move(onWatched));
}

void CRewardedAdRequest::TryPlay(IRewardedAds* ads, EAdSourceRewarded source, std::function<void()> onWatched)
{
    if (isProcessing || ads == nullptr)
        return;
    // Set before the call, since an answer given at once must find the flag up and clear it.
    isProcessing = true;
    ads->TryPlayAd(
        [this, onWatched = std::move(onWatched)]
        {
            // The flag still stands here, so a TryPlay made inside onWatched is turned away.
            onWatched();
            isProcessing = false;
        },
        [this] { isProcessing = false; }, source);
}
}  // namespace Pexora
