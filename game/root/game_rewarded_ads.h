#pragma once

#include "game/interface/rewarded_ads.h"

namespace Pexora
{
class CAdsManagerPexora;

// The menus' rewarded ads, played by the game's ads manager.
class CGameRewardedAds final : public IRewardedAds
{
public:
    explicit CGameRewardedAds(CAdsManagerPexora& adsManager) : ads(adsManager) {}
    void TryPlayAd(std::function<void()> onFinish, std::function<void()> onFailed,
                   EAdSourceRewarded source) override;
    bool IsAdReady() const override;

private:
    CAdsManagerPexora& ads;
};
}  // namespace Pexora
