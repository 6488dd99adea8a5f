#pragma once

#include "engine/foundation/ads/ad_provider.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/object/object.h"

namespace VelmoEngine
{
// A fake ad network for desktop test runs: every ad is ready, and a shown ad is a designer object
// whose buttons report what the player did.
class CEditorAdsBehaviour : public Platform::CComponent, public IAdProvider
{
public:
    // How long a delayed fake ad waits before it appears. [Units: s, unscaled]
    static constexpr double kFakeAdDelaySeconds = 3.0;

    // Designer data.
    void SetFakeAdUi(Platform::CObject* rewarded, Platform::CObject* interstitial);
    void SetTestAdsFail(bool fail) { testAdsFail = fail; }
    void SetTestAdDelay(float seconds) { testAdDelay = seconds; }

    void Init(CAdsManagerBase& adsManagerController) override { controller = &adsManagerController; }
    bool IsAdReady(EAdPlacement /*placement*/) const override { return true; }
    bool IsAdShowing() const override { return false; }
    // While a fake ad object is shown.
    bool IsAdOnScreen() const override;
    // A failing fake reports at once; otherwise the fake rewarded ad appears.
    void Show(EAdPlacement placement) override;
    void LoadBalancedUpdate() override {}
    void OnAppPause(bool /*pauseStatus*/) override {}
    void ForgetShowingAd() override {}

    // The fake ad's buttons.
    void CompleteRewardedAd();
    void CloseRewardedAd();
    void FailAd();
    void CloseInterstitialAd();

private:
    Platform::CRoutine ShowFakeAdLater();
    void HideFakeRewardedAd();

    Platform::CHandle<Platform::CObject> fakeRewardedAdUi;
    Platform::CHandle<Platform::CObject> fakeInterestialAdUi;
    bool testAdsFail = false;
    float testAdDelay = 0.0f;  // [Units: s]
    CAdsManagerBase* controller = nullptr;
};
}  // namespace VelmoEngine
