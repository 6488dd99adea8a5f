#pragma once

#include <functional>

#include "game/model/player_data/player_data_enums.h"

namespace Pexora
{
// The ads manager as the menus see it, set by the game's wiring: a rewarded ad for a feature, then
// exactly one of the two callbacks (either may be empty). A reward is granted only in onFinish.
class IRewardedAds
{
public:
    virtual ~IRewardedAds() = default;
    virtual void TryPlayAd(std::function<void()> onFinish, std::function<void()> onFailed,
                           EAdSourceRewarded source) = 0;
    // Whether a rewarded ad could play now; offers that need one stay hidden without it.
    virtual bool IsAdReady() const = 0;
};
}  // namespace Pexora
