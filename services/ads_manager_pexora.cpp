/*
 * Wraps the base class's ad playing in the game's own rules. Each TryPlayAd puts the caller's
 * callbacks inside lambdas that also send analytics, and rewarded ads add challenge progress and a
 * tooltip through the hooks. Some rewarded requests are passed on to the interstitial overload.
 * The no-ads flag cuts interstitials short and also decides, through Refresh, whether the banner
 * shows.
 */
#include "services/ads_manager_pexora.h"

#include <limits>
#include <string>

#include "game/model/input/layer.h"
#include "platform/ads/ad_overlay.h"
#include "services/ads_banner_graphics.h"
#include "services/ads_settings.h"
#include "services/analytics.h"

namespace Pexora
{
namespace
{
using VelmoEngine::EAdPlacement;
using VelmoEngine::EAdPlayResult;

// What a failed ad shows and reports; results without a row report nothing.
struct SAdFailureReport
{
    EAdPlayResult Result;
    const char* TooltipKey;
    // Sent to analytics. It differs from the tooltip key only for NoCallbackFired, where the
    // player sees the Ads.Failed text.
    const char* Info;
};

constexpr SAdFailureReport kFailureReports[] = {
    {EAdPlayResult::Closed, "Ads.Closed", "Ads.Closed"},
    {EAdPlayResult::Failed, "Ads.Failed", "Ads.Failed"},
    {EAdPlayResult::NoCallbackFired, "Ads.Failed", "Ads.NoCallbackFired"},
    {EAdPlayResult::NotReady, "Ads.NotReady", "Ads.NotReady"},
};

const SAdFailureReport* FindFailureReport(EAdPlayResult result)
{
    for (const SAdFailureReport& report : kFailureReports)
        if (report.Result == result)
            return &report;
    return nullptr;
}

// Runs in the constructor's initialiser list, so the settings file is read while the manager is
// being built. A missing or broken file passes on the default settings.
VelmoEngine::CIronSourceAdsBehaviour MakeNetwork()
{
    const SAdsSettings settings = SAdsSettings::Load();
    return VelmoEngine::CIronSourceAdsBehaviour(settings.AndroidApplicationKey, "", settings.Consent);
}
}  // namespace

CAdsManagerPexora::CAdsManagerPexora() : ironSource(MakeNetwork()) {}

void CAdsManagerPexora::Initialize()
{
    if (!adOverlay)
    {
        adOverlay = &Platform::CAdOverlay::Create(Object(), Platform::CAdSdk::CurrentShared(), CLayer::UI);
        // Handed over before the base class initialises, so the base already has the screen when
        // it starts.
        SetAdProcessingOverlay(&adOverlay->ProcessingScreen());
    }
    CAdsManagerBase::Initialize();
    if (CAdsBannerGraphics* graphics = GetComponentInChildren<CAdsBannerGraphics>(true))
        graphics->Init(*this);
    OnAdReady.AddListener({this, &CAdsManagerPexora::OnAdReadyAnalytics});
}

int CAdsManagerPexora::RemoteValue(ERemoteConfigKey key) const
{
    // With the hook unset this gives 0, so the banner stays hidden and rewarded ads are never
    // swapped for interstitials.
    return VelmoEngine::CallHookOr(0, hooks.RemoteValue, key);
}

void CAdsManagerPexora::TryPlayAd(std::function<void()> onFinish, std::function<void()> onFailed,
                                  EAdSourceRewarded source)
{
    // A stand-in interstitial for a rewarded ad that is not ready.
    if (RemoteValue(ERemoteConfigKey::AdNotReadyAB) == 2 && !IsAdReady(EAdPlacement::Rewarded) &&
        IsAdReady(EAdPlacement::Interstitial))
    {
        // The other overload takes over fully: analytics record an interstitial, no challenge
        // progress is added and its no-ads check applies. The return must follow, since both
        // callbacks have been moved away.
        TryPlayAd(std::move(onFinish), std::move(onFailed), EAdSourceInterest::NotReadyRewarded);
        return;
    }
    auto success = [this, onFinish = std::move(onFinish), source](VelmoEngine::ICustomAdData*)
    {
        if (onFinish)
            onFinish();
        VelmoEngine::CallHook(hooks.AddChallengeProgress, EDailyChallenge::WatchAds, 1);
        CAnalytics::FinishRewardedAd(source);
    };
    auto failure = [this, onFailed = std::move(onFailed), source](EAdPlayResult result)
    {
        if (onFailed)
            onFailed();
        // onFailed has already run, so a result without a row still reaches the caller but shows
        // no tooltip and sends no event.
        const SAdFailureReport* report = FindFailureReport(result);
        if (report == nullptr)
            return;
        VelmoEngine::CallHook(hooks.ShowTooltip, report->TooltipKey);
        CAnalytics::FailedRewardedAd(source, report->Info);
    };
    CAdsManagerBase::TryPlayAd(EAdPlacement::Rewarded, std::move(success), std::move(failure), nullptr);
}

void CAdsManagerPexora::TryPlayAd(std::function<void()> onFinish, std::function<void()> onFailed,
                                  EAdSourceInterest source)
{
    if (isNoAdsActive)
    {
        // The caller sees a finished ad, but no finish event is sent because nothing was played.
        if (onFinish)
            onFinish();
        return;
    }
    auto success = [onFinish = std::move(onFinish), source](VelmoEngine::ICustomAdData*)
    {
        if (onFinish)
            onFinish();
        CAnalytics::FinishInterestAd(source);
    };
    auto failure = [onFailed = std::move(onFailed), source](EAdPlayResult result)
    {
        if (onFailed)
            onFailed();
        // Unlike a rewarded ad, a failed interstitial shows the player no tooltip.
        if (const SAdFailureReport* report = FindFailureReport(result))
            CAnalytics::FailedInterestAd(source, report->Info);
    };
    CAdsManagerBase::TryPlayAd(EAdPlacement::Interstitial, std::move(success), std::move(failure), nullptr);
}

void CAdsManagerPexora::InitInterstitial()
{
    for (VelmoEngine::IAdProvider* provider : Providers())
        if (auto* network = dynamic_cast<VelmoEngine::CIronSourceAdsBehaviour*>(provider))
            network->LoadIronSourceInterstitial();
}

void CAdsManagerPexora::SetNoAdsState(bool state)
{
    // The flag must change first, because Refresh reads it back through IsNoAdsActive.
    isNoAdsActive = state;
    banner.Refresh();
}

// Rounds up to the end of the 5 s step: 0 to 4 give 5, 5 gives 10, 49 gives 50, and 50 or more
// give 2147483647. Negative waits count as the first step; without that check -7 would give 0.
int CAdsManagerPexora::ReadyBucket(int elapsedSeconds)
{
    if (elapsedSeconds >= kReadyBucketLimitSeconds)
        return std::numeric_limits<int32_t>::max();
    if (elapsedSeconds < 0)
        return kReadyBucketSeconds;
    return (elapsedSeconds / kReadyBucketSeconds + 1) * kReadyBucketSeconds;
}

void CAdsManagerPexora::OnTeardown()
{
    CAdsManagerBase::OnTeardown();
    banner.Release();
}

void CAdsManagerPexora::OnAdReadyAnalytics(VelmoEngine::SAdReadyData data)
{
    const int bucket = ReadyBucket(data.ElapsedSeconds);
    if (data.Placement == EAdPlacement::Interstitial)
        CAnalytics::ReadyInterestAd(bucket);
    else if (data.Placement == EAdPlacement::Rewarded)
        CAnalytics::ReadyRewardedAd(bucket);
}
}  // namespace Pexora
