#pragma once

#include <functional>

#include "game/model/player_data/player_data_enums.h"

namespace Pexora
{
// What the menus need of the ads manager: a rewarded ad for the feature that offers it. Exactly one of
// the callbacks runs; grants belong in onFinish only.
class IRewardedAds
{
public:
    virtual ~IRewardedAds() = default;
    virtual void TryPlayAd(std::function<void()> onFinish, std::function<void()> onFailed,
                           EAdSourceRewarded source) = 0;
};
}  // namespace Pexora
