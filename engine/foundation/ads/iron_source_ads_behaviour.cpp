/*
 * Connects the shared mediation SDK to the ads manager. Init takes the SDK, registers this object
 * as its listener and starts it; until then the calls that need the SDK do nothing or answer
 * false. Show raises isAdShowing, and the closed and show-failed events lower it before they
 * report to the controller. Impression data takes another path: it is turned into analytics
 * parameters and queued for the main thread.
 */
#include "engine/foundation/ads/iron_source_ads_behaviour.h"

#include <vector>

#include "engine/foundation/ads/ads_manager_base.h"
#include "engine/foundation/core/platform_flags.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

namespace VelmoEngine
{
CIronSourceAdsBehaviour::CIronSourceAdsBehaviour(std::string googleId, std::string iosId, bool consent)
    : googleId(std::move(googleId)), iosId(std::move(iosId)), consent(consent)
{
}

CIronSourceAdsBehaviour::~CIronSourceAdsBehaviour()
{
    // The SDK is shared and may outlive this object, so it must not keep a listener that is gone.
    // The pointer is null when Init never ran.
    if (sdk != nullptr)
        sdk->RemoveListener(*this);
}

void CIronSourceAdsBehaviour::Init(CAdsManagerBase& adsManagerController)
{
    // Stored before listening starts, because the handlers drop their event when there is no
    // controller.
    controller = &adsManagerController;
    if (sdk == nullptr)
        sdk = Platform::CAdSdk::CurrentShared();
    // Consent and metadata go in before the SDK's Init, so the network already has them when it
    // starts.
    sdk->SetConsent(consent);
    sdk->SetMetaData("do_not_sell", "false");
    // Listening first: a network may report a ready ad while it starts.
    sdk->AddListener(*this);
    sdk->Init(CPlatform::IsIosPlatform ? iosId : googleId);
}

bool CIronSourceAdsBehaviour::IsAdReady(EAdPlacement placement) const
{
    if (sdk == nullptr)
        return false;
    // A placement other than these two is never ready, which matches Show refusing it.
    switch (placement)
    {
        case EAdPlacement::Interstitial:
            return sdk->IsInterstitialReady();
        case EAdPlacement::Rewarded:
            return sdk->IsRewardedVideoAvailable();
        default:
            return false;
    }
}

bool CIronSourceAdsBehaviour::IsAdOnScreen() const
{
    // Asks the SDK itself instead of reading isAdShowing, which ForgetShowingAd can clear while an
    // ad is still up.
    return sdk != nullptr && sdk->ShowingAd() != Platform::EAdSdkAd::None;
}

void CIronSourceAdsBehaviour::Show(EAdPlacement placement)
{
    if (sdk == nullptr || (placement != EAdPlacement::Interstitial && placement != EAdPlacement::Rewarded))
    {
        Platform::CLog::Error(
            Platform::Format("Ads - cannot show placement {0} (placement)", static_cast<int>(placement)));
        return;
    }
    // Raised before the SDK call. A close or failure could arrive during that call, perhaps on
    // another thread, and setting the flag afterwards would overwrite its false and leave the ad
    // marked as showing.
    isAdShowing = true;
    if (placement == EAdPlacement::Interstitial)
        sdk->ShowInterstitial();
    else
        sdk->ShowRewardedVideo();
}

void CIronSourceAdsBehaviour::OnAppPause(bool pauseStatus)
{
    if (sdk != nullptr)
        sdk->OnAppPause(pauseStatus);
}

void CIronSourceAdsBehaviour::ImpressionSuccessEvent(const Platform::SAdImpressionData* impressionData)
{
    if (impressionData == nullptr || controller == nullptr)
        return;
    // The impression is read here and not in the queued lambda, because impressionData is a
    // borrowed pointer and the lambda runs later.
    std::vector<Platform::SAnalyticsParameter> parameters{
        {"ad_platform", std::string("ironSource")}, {"ad_source", impressionData->AdNetwork},
        {"ad_unit_name", impressionData->AdUnit},   {"ad_format", impressionData->InstanceName},
        {"currency", std::string("USD")},           {"value", impressionData->Revenue},
    };
    // The analytics service is main-thread only.
    controller->QueueOnMainThread(
        [parameters = std::move(parameters)]
        {
            for (const char* eventName : kRevenueEvents)
                Platform::CServices::Analytics().LogEvent(eventName, parameters);
        });
}

void CIronSourceAdsBehaviour::LoadIronSourceInterstitial()
{
    if (sdk != nullptr)
        sdk->LoadInterstitial();
}

void CIronSourceAdsBehaviour::RewardedVideoAvailabilityChangedEvent(bool available)
{
    // Only a change to available is passed on. A loss needs no report, since IsAdReady asks the
    // SDK on each call.
    if (available && controller != nullptr)
        controller->OnAdReadyCallback(EAdPlacement::Rewarded);
}

void CIronSourceAdsBehaviour::RewardedVideoAdRewardedEvent()
{
    if (controller != nullptr)
        controller->OnRewardedFinished();
}

void CIronSourceAdsBehaviour::RewardedVideoAdClosedEvent()
{
    // Lowered before the controller is told, so a callback that checks IsAdShowing sees false, and
    // one that shows another ad does not have its new flag cleared afterwards.
    isAdShowing = false;
    if (controller != nullptr)
        controller->OnAdDidFinish(EAdPlayResult::Closed, true);
}

void CIronSourceAdsBehaviour::RewardedVideoAdShowFailedEvent()
{
    isAdShowing = false;
    if (controller != nullptr)
        controller->OnAdError(EAdPlayResult::Failed);
}

void CIronSourceAdsBehaviour::IronSourceEventsOnInterstitialAdShowFailedEvent()
{
    isAdShowing = false;
    if (controller != nullptr)
        controller->OnAdError(EAdPlayResult::Failed);
}

void CIronSourceAdsBehaviour::IronSourceEventsOnInterstitialAdClosedEvent()
{
    isAdShowing = false;
    // A closed interstitial was watched.
    if (controller != nullptr)
        controller->OnAdDidFinish(EAdPlayResult::Success, false);
    // The next interstitial is requested as soon as one closes, after the controller has heard
    // about it.
    LoadIronSourceInterstitial();
}
}  // namespace VelmoEngine
