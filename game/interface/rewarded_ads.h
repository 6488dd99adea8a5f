#pragma once

#include <functional>

#include "game/model/player_data/player_data_enums.h"

namespace Pexora
{
// The ads manager as the menus see it; the composition root hands the real one over.
class IRewardedAds
{
public:
    virtual ~IRewardedAds() = default;

    // Either callback may be empty; a reward is granted only in onFinish.
    virtual void TryPlayAd(std::function<void()> onFinish, std::function<void()> onFailed,
                           EAdSourceRewarded source) = 0;
};
}  // namespace Pexora
