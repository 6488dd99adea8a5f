/*
 * Supplies the ads tests with a fake network, a concrete manager, a tally of results and a fixture
 * that joins them in a small world. A request goes from the fixture to the manager, which calls
 * Show on the fake; the test then calls one of the fake's event methods, and the manager hands the
 * result to the tally when a frame is stepped. Nothing is answered by itself. The fixture installs
 * its own calendar clock for the whole process and removes it when the test ends.
 */
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "engine/foundation/ads/ads_manager_base.h"
#include "platform/device/device.h"
#include "platform/object/world.h"
#include "platform/time/wall_clock.h"

namespace PexoraTest
{
using VelmoEngine::EAdPlacement;
using VelmoEngine::EAdPlayResult;

// An ad network the test drives: its events are called by hand, from any thread.
class CFakeAdProvider final : public VelmoEngine::IAdProvider
{
public:
    // Set either flag to false to make the fake refuse that placement.
    bool RewardedReady = true;
    bool InterstitialReady = true;
    // Atomic because a test may send events from a worker thread, which changes these flags while
    // the manager can read them. Showing is the provider's own record; OnScreen can differ from
    // it.
    std::atomic<bool> Showing{false};
    std::atomic<bool> OnScreen{false};  // the network's own screen
    std::vector<EAdPlacement> Shows;
    std::vector<bool> Pauses;
    int Inits = 0;
    int Refreshes = 0;
    int Forgets = 0;

    void Init(VelmoEngine::CAdsManagerBase& adsManagerController) override
    {
        manager = &adsManagerController;
        ++Inits;
    }
    bool IsAdReady(EAdPlacement placement) const override
    {
        // Any placement other than these two is not ready.
        return placement == EAdPlacement::Rewarded
                   ? RewardedReady
                   : placement == EAdPlacement::Interstitial && InterstitialReady;
    }
    bool IsAdShowing() const override { return Showing; }
    bool IsAdOnScreen() const override { return OnScreen; }
    void Show(EAdPlacement placement) override
    {
        Shows.push_back(placement);
        Showing = true;
        OnScreen = true;
    }
    void LoadBalancedUpdate() override { ++Refreshes; }
    void OnAppPause(bool pauseStatus) override { Pauses.push_back(pauseStatus); }
    void ForgetShowingAd() override
    {
        // OnScreen is left alone, since forgetting an ad is bookkeeping and does not take it off
        // the screen.
        Showing = false;
        ++Forgets;
    }

    // The network's events, as a mediation provider reports them.
    void Rewarded() { manager->OnRewardedFinished(); }
    // The ad leaves the network's screen and its answer is lost.
    void LoseAnswer() { OnScreen = false; }
    void Closed(bool rewardedVideo = true)
    {
        // The flags are cleared before the report, so the manager finds no ad showing when it
        // handles the event.
        Showing = OnScreen = false;
        manager->OnAdDidFinish(EAdPlayResult::Closed, rewardedVideo);
    }
    void Watched()
    {
        Showing = OnScreen = false;
        manager->OnAdDidFinish(EAdPlayResult::Success, false);
    }
    void ShowFailed()
    {
        Showing = OnScreen = false;
        manager->OnAdError(EAdPlayResult::Failed);
    }

private:
    // Null until Init runs, so the event methods may be called only after the providers were
    // started.
    VelmoEngine::CAdsManagerBase* manager = nullptr;
};

class CTestAdsManager final : public VelmoEngine::CAdsManagerBase
{
public:
    // Also sets the wait before the first interstitial, which the tests expect at twice this
    // value.
    static constexpr float kMinDelaySeconds = 10.0f;

    std::vector<VelmoEngine::IAdProvider*> ProviderList;

    float MinDelayBetweenInterstitialAds() const override { return kMinDelaySeconds; }
    // The span views ProviderList without copying it, so it is invalid once the list grows.
    std::span<VelmoEngine::IAdProvider* const> Providers() const override { return ProviderList; }
};

// What the game saw of its requests.
struct SAdOutcomes
{
    int Successes = 0;
    std::vector<EAdPlayResult> Failures;

    VelmoEngine::CAdsManagerBase::SuccessCallback Success()
    {
        // The callbacks keep a pointer to this tally, so it must outlive the request. Assigning a
        // fresh value to reset it is fine, because its address stays the same.
        return [this](VelmoEngine::ICustomAdData*) { ++Successes; };
    }
    VelmoEngine::CAdsManagerBase::FailedCallback Failure()
    {
        return [this](EAdPlayResult result) { Failures.push_back(result); };
    }
};

// A started manager with one fake network and its overlay, on a fixed calendar clock.
class CAdsManagerTest : public ::testing::Test
{
protected:
    static constexpr int64_t kNowUnix = 1'704'067'200;
    // Run turns seconds into a frame count by rounding: 0.3 / 0.1 is slightly under 3 in doubles,
    // and adding 0.5 before the cut still gives 3 frames, not 2.
    static constexpr double kFrameSeconds = 0.1;

    CAdsManagerTest()
    {
        Platform::CWallClock::Install(&clock);
        // The provider and overlay are set before Initialize, and the providers themselves stay
        // unstarted until Start is called.
        manager->ProviderList.push_back(&provider);
        manager->SetAdProcessingOverlay(&overlay);
        manager->Initialize();
    }
    ~CAdsManagerTest() override
    {
        // The installed pointer refers to a member of this fixture, so it must be removed before
        // that member dies. The device is shared by all tests and is reset for the next one.
        Platform::CWallClock::Install(nullptr);
        Platform::CDevice::Get().Reset();
    }

    void Start() { manager->InitializeAdProviders(); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Step(kFrameSeconds);
    }
    // Plays on until the clock has run this long (unscaled).
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }
    void PlayRewarded()
    {
        manager->TryPlayAd(EAdPlacement::Rewarded, outcomes.Success(), outcomes.Failure(), nullptr);
    }
    bool OverlayOn() const { return overlay.ActiveSelf(); }

    // Order matters: members are destroyed in reverse, so the world and its manager go before the
    // tally, the provider and the clock they point to.
    Platform::CFakeWallClock clock{kNowUnix};
    CFakeAdProvider provider;
    SAdOutcomes outcomes;
    Platform::CWorld world;
    Platform::CObject& root = world.CreateObject("Ads");
    Platform::CObject& overlay = world.CreateObject("Overlay", &root);
    CTestAdsManager* manager = root.AddComponent<CTestAdsManager>();
};
}  // namespace PexoraTest
