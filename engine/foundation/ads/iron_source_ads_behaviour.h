#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/foundation/ads/ad_provider.h"
#include "platform/ads/ad_sdk.h"

namespace VelmoEngine
{
// The ad mediation network as a provider. The network's handlers may run on its own threads: they
// only set the showing flag and call the manager's thread-safe entry points.
class CIronSourceAdsBehaviour : public IAdProvider, private Platform::IAdSdkListener
{
public:
    // The four revenue events each impression is logged under, straight to the analytics service.
    static constexpr const char* kRevenueEvents[] = {"ad_impression", "custom_ad_impression",
                                                     "custom_ad_impression_vm1", "custom_ad_impression_vm2"};

    // googleId and iosId: the application keys of the two stores; consent: the user's consent to
    // personalised ads.
    CIronSourceAdsBehaviour(std::string googleId, std::string iosId, bool consent);
    CIronSourceAdsBehaviour(const CIronSourceAdsBehaviour&) = delete;
    CIronSourceAdsBehaviour& operator=(const CIronSourceAdsBehaviour&) = delete;
    // Stops listening, after a handler that is running has returned.
    ~CIronSourceAdsBehaviour() override;

    void Init(CAdsManagerBase& adsManagerController) override;
    bool IsAdReady(EAdPlacement placement) const override;
    bool IsAdShowing() const override { return isAdShowing.load(); }
    bool IsAdOnScreen() const override;
    void Show(EAdPlacement placement) override;
    void LoadBalancedUpdate() override {}
    void OnAppPause(bool pauseStatus) override;
    void ForgetShowingAd() override { isAdShowing = false; }
    // Ad revenue: six parameters under each of kRevenueEvents, sent on the main thread. Null is ignored.
    virtual void ImpressionSuccessEvent(const Platform::SAdImpressionData* impressionData);

    void LoadIronSourceInterstitial();

private:
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdShowFailedEvent();
    void IronSourceEventsOnInterstitialAdShowFailedEvent();
    void IronSourceEventsOnInterstitialAdClosedEvent();

    void OnRewardedVideoAvailabilityChanged(bool available) override
    {
        RewardedVideoAvailabilityChangedEvent(available);
    }
    void OnRewardedVideoRewarded() override { RewardedVideoAdRewardedEvent(); }
    void OnRewardedVideoClosed() override { RewardedVideoAdClosedEvent(); }
    void OnRewardedVideoShowFailed() override { RewardedVideoAdShowFailedEvent(); }
    void OnInterstitialShowFailed() override { IronSourceEventsOnInterstitialAdShowFailedEvent(); }
    void OnInterstitialClosed() override { IronSourceEventsOnInterstitialAdClosedEvent(); }
    void OnImpressionData(const Platform::SAdImpressionData& data) override { ImpressionSuccessEvent(&data); }

    std::atomic<bool> isAdShowing{false};
    CAdsManagerBase* controller = nullptr;
    std::shared_ptr<Platform::CAdSdk> sdk;
    std::string googleId;
    std::string iosId;
    bool consent = false;
};
}  // namespace VelmoEngine
