#pragma once

#include "platform/ads/ad_impression_data.h"

namespace Platform
{
// Handlers of the ad service's events; each does nothing unless overridden. They run on the main
// thread in the Player and Instant answer modes and on the service's worker thread in Worker mode,
// so a handler may only touch what is safe from any thread.
class IAdSdkListener
{
public:
    virtual ~IAdSdkListener() = default;

    virtual void OnRewardedVideoAvailabilityChanged(bool /*available*/) {}
    virtual void OnRewardedVideoRewarded() {}
    virtual void OnRewardedVideoClosed() {}
    virtual void OnRewardedVideoShowFailed() {}
    virtual void OnInterstitialShowFailed() {}
    virtual void OnInterstitialClosed() {}
    virtual void OnImpressionData(const SAdImpressionData& /*data*/) {}
    virtual void OnBannerLoaded() {}
    virtual void OnBannerLoadFailed() {}
};
}  // namespace Platform
