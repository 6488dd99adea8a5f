#pragma once

#include <functional>

#include "game/model/player_data/player_data_enums.h"

namespace Pexora
{
class CMenuPexora;
class IRewardedAds;

// One rewarded ad at a time for an offer: taps while it plays are turned away, and the offer can be
// taken again once the ad has been watched or has failed.
class CRewardedAdRequest
{
public:
    bool IsProcessing() const { return isProcessing; }
    // Asks the menu's ads for the source's ad; onWatched runs only once it has been watched. Nothing
    // is asked while one is on or when the menu has no ads to ask.
    void TryPlay(const CMenuPexora& menu, EAdSourceRewarded source, std::function<void()> onWatched);
    // The same with the ads at hand; null ads ask nothing.
    void TryPlay(IRewardedAds* ads, EAdSourceRewarded source, std::function<void()> onWatched);
    // Forgets an ad whose answer no longer matters (the menu opened afresh).
    void Reset() { isProcessing = false; }

private:
    bool isProcessing = false;
};
}  // namespace Pexora
