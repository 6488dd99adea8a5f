/*
 * Stands in for an ad network by switching designer objects on and off. Show either reports a
 * failure to the controller or activates the rewarded object, at once or through a delayed
 * routine. The button methods for the rewarded ad then report an outcome and hide that object.
 * Reports are skipped while no controller has been stored by Init.
 */
#include "engine/foundation/ads/editor_ads_behaviour.h"

#include "engine/foundation/ads/ads_manager_base.h"
#include "engine/foundation/core/utils.h"

namespace VelmoEngine
{
void CEditorAdsBehaviour::SetFakeAdUi(Platform::CObject* rewarded, Platform::CObject* interstitial)
{
    fakeRewardedAdUi = rewarded;
    fakeInterestialAdUi = interstitial;
}

bool CEditorAdsBehaviour::IsAdOnScreen() const
{
    // An object that is not set counts as not shown, so with neither set the answer is false.
    for (const Platform::CObject* fakeAd : {fakeRewardedAdUi.Get(), fakeInterestialAdUi.Get()})
        if (fakeAd != nullptr && fakeAd->ActiveSelf())
            return true;
    return false;
}

void CEditorAdsBehaviour::Show(EAdPlacement /*placement: every fake ad is the rewarded one*/)
{
    if (testAdsFail)
    {
        if (controller != nullptr)
            controller->OnAdDidFinish(EAdPlayResult::Failed, false);
        return;
    }
    // Any positive value selects the delayed path, whose wait is the fixed kFakeAdDelaySeconds:
    // 0.5 also waits 3 seconds.
    if (testAdDelay > 0.0f)
        StartRoutine(ShowFakeAdLater());
    else
        CUtils::SetActive(fakeRewardedAdUi.Get(), true);
}

void CEditorAdsBehaviour::CompleteRewardedAd()
{
    if (controller != nullptr)
    {
        // The reward is reported before the finish; closing without a reward sends the second call
        // alone.
        controller->OnRewardedFinished();
        controller->OnAdDidFinish(EAdPlayResult::Closed, false);
    }
    HideFakeRewardedAd();
}

void CEditorAdsBehaviour::CloseRewardedAd()
{
    if (controller != nullptr)
        controller->OnAdDidFinish(EAdPlayResult::Closed, false);
    HideFakeRewardedAd();
}

void CEditorAdsBehaviour::FailAd()
{
    if (controller != nullptr)
        controller->OnAdDidFinish(EAdPlayResult::Failed, false);
    HideFakeRewardedAd();
}

void CEditorAdsBehaviour::CloseInterstitialAd()
{
    CUtils::SetActive(fakeInterestialAdUi.Get(), false);
}

Platform::CRoutine CEditorAdsBehaviour::ShowFakeAdLater()
{
    // Unscaled time lets the wait run on while game time is slowed or stopped.
    co_await Platform::WaitUnscaled(kFakeAdDelaySeconds);
    CUtils::SetActive(fakeRewardedAdUi.Get(), true);
}

void CEditorAdsBehaviour::HideFakeRewardedAd()
{
    CUtils::SetActive(fakeRewardedAdUi.Get(), false);
}
}  // namespace VelmoEngine
