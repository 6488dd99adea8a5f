#pragma once

#include "game/interface/rewarded_ads.h"

namespace Pexora
{
class CAdsManagerPexora;

// The game's ads manager as the menus' rewarded ads.
class CMenuRewardedAds final : public IRewardedAds
{
public:
    explicit CMenuRewardedAds(CAdsManagerPexora& ads) : ads(ads) {}

    void TryPlayAd(std::function<void()> onFinish, std::function<void()> onFailed,
                   EAdSourceRewarded source) override;

private:
    CAdsManagerPexora& ads;
};
}  // namespace Pexora
