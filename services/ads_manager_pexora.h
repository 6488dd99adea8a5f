#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>

#include "engine/foundation/ads/ads_manager_base.h"
#include "engine/foundation/ads/iron_source_ads_behaviour.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/player_data/player_data_enums.h"
#include "services/ad_source_interest.h"
#include "services/ads_banner.h"
#include "services/ads_manager_hooks.h"

namespace Platform
{
class CAdOverlay;
}

namespace Pexora
{
class CAdsBannerGraphics;

// The game's ads manager: rewarded ads for the features that offer them and interstitials for
// their reasons, with the daily challenge, the refusal tooltip and the ad analytics around each,
// the top banner and the no-ads switch. It owns the overlay that draws the network's ads and banner,
// whose processing screen is on while an ad is asked for and answered. Main thread only, like every
// game callback it runs.
class CAdsManagerPexora final : public VelmoEngine::CAdsManagerBase
{
public:
    static constexpr float kDefaultMinDelayBetweenInterstitialAdsSeconds = 60.0f;
    // Ready-time buckets are steps of 5 s below 50 s; later ones all read as the largest integer.
    static constexpr int kReadyBucketSeconds = 5;
    static constexpr int kReadyBucketLimitSeconds = 50;

    // The network provider with the Android key of the ad settings and an empty iOS key.
    CAdsManagerPexora();

    float MinDelayBetweenInterstitialAds() const override { return minDelayBetweenInterstitialAds; }
    std::span<VelmoEngine::IAdProvider* const> Providers() const override { return providers; }
    // The overlay made, ad processing off, the banner's placeholder sized and the ready analytics
    // listening.
    void Initialize() override;

    // Designer data. [Units: s]
    void SetMinDelayBetweenInterstitialAds(float seconds) { minDelayBetweenInterstitialAds = seconds; }
    SAdsManagerHooks& Hooks() { return hooks; }
    int RemoteValue(ERemoteConfigKey key) const;

    // Either callback may be empty; a reward is granted only in onFinish.
    void TryPlayAd(std::function<void()> onFinish, std::function<void()> onFailed, EAdSourceRewarded source);
    // With no-ads on, onFinish runs at once and nothing is shown.
    void TryPlayAd(std::function<void()> onFinish, std::function<void()> onFailed, EAdSourceInterest source);
    // Loads an interstitial on every network that needs one loaded.
    void InitInterstitial();
    void SetNoAdsState(bool state);
    bool IsNoAdsActive() const { return isNoAdsActive; }
    CAdsBanner& Banner() { return banner; }

    // The "Info" of the ready events for a wait of elapsedSeconds.
    static int ReadyBucket(int elapsedSeconds);

protected:
    void OnTeardown() override;

private:
    void OnAdReadyAnalytics(VelmoEngine::SAdReadyData data);

    float minDelayBetweenInterstitialAds = kDefaultMinDelayBetweenInterstitialAdsSeconds;
    SAdsManagerHooks hooks;
    VelmoEngine::CIronSourceAdsBehaviour ironSource;
    std::array<VelmoEngine::IAdProvider*, 1> providers{&ironSource};
    CAdsBanner banner{*this};
    Platform::CHandle<Platform::CAdOverlay> adOverlay;
    bool isNoAdsActive = false;
};
}  // namespace Pexora
