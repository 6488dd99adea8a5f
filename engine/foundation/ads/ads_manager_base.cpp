/*
 * Carries one ad request at a time from the game to a provider and brings its answer back.
 * TryPlayAd stores the command, starts a watchdog and shows the ad; a provider's answer, on
 * whatever thread, takes the command and queues a closure, which Tick later runs and which ends in
 * Succeed or Fail. The command and the queue are shared between threads under callbacksLock, while
 * the overlay, spacing and watchdog state belong to the main thread. InitializeAdProviders must
 * run first, since no ad is ready until then.
 */
#include "engine/foundation/ads/ads_manager_base.h"

#include <limits>

#include "engine/foundation/ads/editor_ads_behaviour.h"
#include "engine/foundation/core/platform_flags.h"
#include "engine/foundation/core/utils.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/object/world.h"
#include "platform/time/wall_clock.h"

namespace VelmoEngine
{
namespace
{
int64_t UtcNow()
{
    return Platform::CWallClock::Get().UtcNowSeconds();
}
}  // namespace

void CAdsManagerBase::Initialize()
{
    SetActiveAdProcessing(false);
}

void CAdsManagerBase::SetActiveAdProcessing(bool state)
{
    // Switching off stamps the finish time even if the overlay was already off, so both
    // initialisers set it too.
    if (!state)
        lastAdFinishTime = RealTime();
    CUtils::SetActive(adProcessingOverlay.Get(), state);
    Platform::CDevice::Get().SetKeepScreenAwake(state);
}

void CAdsManagerBase::InitializeAdProviders()
{
    if (isInitialized)
        return;
    if (editorAdsBehaviour != nullptr)
        editorAdsBehaviour->Init(*this);
    // Before the providers start: one may report a ready ad while it starts.
    adLoadStartTime = UtcNow();
    for (IAdProvider* provider : Providers())
        provider->Init(*this);
    SetActiveAdProcessing(false);
    // So the first interstitial comes no earlier than twice the minimum delay from now.
    lastInterstitialAdSeenTime = RealTime() + MinDelayBetweenInterstitialAds();
    // Set last: a provider that asks IsAdReady from inside its Init still gets false.
    isInitialized = true;
}

bool CAdsManagerBase::IsAdReady(EAdPlacement placement) const
{
    if (!isInitialized || HasPendingCommand() || IsAdShowing())
        return false;
    // The first provider with an ad settles the answer. For an interstitial the spacing rule is
    // the same whichever provider has it, so asking further ones could not change the result.
    for (const IAdProvider* provider : Providers())
    {
        if (!provider->IsAdReady(placement))
            continue;
        switch (placement)
        {
            case EAdPlacement::Rewarded:
                return true;
            case EAdPlacement::Interstitial:
                return CanPlayInterstitial();
            default:
                Platform::CLog::Error(Platform::Format("Ads - placement {0} is out of range (pPlacement)",
                                                       static_cast<int>(placement)));
                return false;
        }
    }
    return false;
}

void CAdsManagerBase::TryPlayAd(EAdPlacement placementId, SuccessCallback onSuccessfullyFinished,
                                FailedCallback onFailed, std::shared_ptr<ICustomAdData> customAdData)
{
    if (isInitialized && IsAdReady(placementId))
    {
        // The spacing counts from the request.
        if (placementId == EAdPlacement::Interstitial)
            lastInterstitialAdSeenTime = RealTime();
        if constexpr (CPlatform::IsEditor)
            return;
        for (IAdProvider* provider : Providers())
        {
            if (!provider->IsAdReady(placementId))
                continue;
            SetActiveAdProcessing(true);
            auto command = std::make_shared<CPlayAdCommand>();
            command->OnSuccessfullyFinished = std::move(onSuccessfullyFinished);
            command->OnFailed = std::move(onFailed);
            command->CustomData = std::move(customAdData);
            command->StartTime = UtcNow();
            {
                // Must be stored before Show: a provider may answer from inside that call, and
                // KillCommand would then find no command and the answer would be dropped.
                const std::lock_guard lock(callbacksLock);
                playAdCommand = command;
            }
            // Comes after the store because StartWatchdog takes the command to watch from
            // playAdCommand.
            StartWatchdog(kNoCallbackWatchdogSeconds);
            provider->Show(placementId);
            adLoadStartTime = UtcNow();
            return;
        }
        if (onFailed)
            onFailed(EAdPlayResult::Failed);
        return;
    }
    if (placementId == EAdPlacement::Interstitial)
        return;
    if (onFailed)
        onFailed(EAdPlayResult::NotReady);
    OnAdFailedCallback.Invoke(EAdPlayResult::NotReady);
}

bool CAdsManagerBase::IsAdShowing() const
{
    for (const IAdProvider* provider : Providers())
        if (provider->IsAdShowing())
            return true;
    return false;
}

bool CAdsManagerBase::IsAdOnScreen() const
{
    for (const IAdProvider* provider : Providers())
        if (provider->IsAdOnScreen())
            return true;
    return false;
}

bool CAdsManagerBase::CanPlayInterstitial() const
{
    return isInitialized && RealTime() >= lastInterstitialAdSeenTime + MinDelayBetweenInterstitialAds();
}

bool CAdsManagerBase::HasPendingCommand() const
{
    const std::lock_guard lock(callbacksLock);
    return playAdCommand != nullptr;
}

double CAdsManagerBase::LastAdFinishTime() const
{
    // While the overlay is on, the last ad counts as ending right now, so the time since it stays
    // at zero; without an overlay the stored time is returned.
    const Platform::CObject* overlay = adProcessingOverlay.Get();
    return overlay != nullptr && overlay->ActiveSelf() ? RealTime() : lastAdFinishTime;
}

void CAdsManagerBase::SetUserId(std::string_view /*userId: the networks take none*/)
{
    for (IAdProvider* provider : Providers())
        provider->Init(*this);
}

void CAdsManagerBase::OnAdReadyCallback(EAdPlacement placementId)
{
    const int64_t elapsed = UtcNow() - adLoadStartTime.load();
    const SAdReadyData data{
        placementId, static_cast<int32_t>(std::min<int64_t>(elapsed, std::numeric_limits<int32_t>::max()))};
    QueueOnMainThread([this, data] { OnAdReady.Invoke(data); });
}

void CAdsManagerBase::OnAdError(EAdPlayResult result)
{
    const std::lock_guard lock(callbacksLock);
    std::shared_ptr<CPlayAdCommand> command = KillCommand();
    if (command == nullptr)
        return;
    // The closure shares ownership of the command, which playAdCommand no longer keeps alive once
    // KillCommand has run.
    callbacksToProcess.push_back([this, command, result] { Fail(*command, result); });
}

void CAdsManagerBase::OnRewardedFinished()
{
    const std::lock_guard lock(callbacksLock);
    std::shared_ptr<CPlayAdCommand> command = KillCommand();
    if (command == nullptr)
        return;
    callbacksToProcess.push_back([this, command] { Succeed(*command, true); });
}

void CAdsManagerBase::OnAdDidFinish(EAdPlayResult result, bool isRewardedVideo)
{
    const std::lock_guard lock(callbacksLock);
    std::shared_ptr<CPlayAdCommand> command = KillCommand();
    if (command == nullptr)
        return;
    // Asked for at 1000 s, a rewarded video closed at 1030 s has 30 >= 30 and succeeds; at 1029 s
    // it fails with Closed, as a closed interstitial does after any time.
    const bool watchedLongEnough = isRewardedVideo && result == EAdPlayResult::Closed &&
                                   UtcNow() - command->StartTime >= kRewardedWatchedSeconds;
    if (result == EAdPlayResult::Success || watchedLongEnough)
        callbacksToProcess.push_back([this, command, isRewardedVideo]
                                     { Succeed(*command, isRewardedVideo); });
    else
        callbacksToProcess.push_back([this, command, result] { Fail(*command, result); });
}

void CAdsManagerBase::QueueOnMainThread(std::function<void()> callback)
{
    const std::lock_guard lock(callbacksLock);
    callbacksToProcess.push_back(std::move(callback));
}

void CAdsManagerBase::Tick()
{
    if (IsAdShowing())
        return;
    {
        const std::lock_guard lock(callbacksLock);
        // Checked before each one: a callback may start an ad whose answers must wait for its end.
        while (!callbacksToProcess.empty() && !IsAdShowing())
        {
            // Moved out and popped first, so the queue no longer holds the callback while it runs.
            // Work it adds runs in this same loop unless an ad is showing by then. Answers from
            // other threads wait on the lock until the drain ends.
            const std::function<void()> callback = std::move(callbacksToProcess.front());
            callbacksToProcess.pop_front();
            callback();
        }
    }
    const double now = RealTime();
    // Strictly greater, and counted from 0 at first: a refresh at 30.5 s makes the next one due
    // only after 60.5 s.
    if (now - lastAdRefreshPlaytime > kProviderRefreshSeconds)
    {
        lastAdRefreshPlaytime = now;
        for (IAdProvider* provider : Providers())
            provider->LoadBalancedUpdate();
    }
}

void CAdsManagerBase::OnAppPause(bool isPaused)
{
    // Back in the foreground, an ad still unanswered lost its answer.
    if (!isPaused && HasPendingCommand())
        StartWatchdog(kResumeWatchdogSeconds);
    for (IAdProvider* provider : Providers())
        provider->OnAppPause(isPaused);
}

void CAdsManagerBase::OnTeardown()
{
    OnAdReady.RemoveAllListeners();
    OnAdFailedCallback.RemoveAllListeners();
    OnRewardedAdFinished.RemoveAllListeners();
}

std::shared_ptr<CPlayAdCommand> CAdsManagerBase::KillCommand()
{
    // The watchdog is a routine of the main thread; it checks the command it watches when it wakes.
    return std::exchange(playAdCommand, nullptr);
}

void CAdsManagerBase::Succeed(const CPlayAdCommand& command, bool rewarded)
{
    // Off first, so the callback may ask for the next ad.
    SetActiveAdProcessing(false);
    // The command's own callback comes before the event. Both receive a bare pointer that the
    // command keeps alive during the call, null when no data was passed.
    if (command.OnSuccessfullyFinished)
        command.OnSuccessfullyFinished(command.CustomData.get());
    if (rewarded)
        OnRewardedAdFinished.Invoke(command.CustomData.get());
}

void CAdsManagerBase::Fail(const CPlayAdCommand& command, EAdPlayResult result)
{
    SetActiveAdProcessing(false);
    if (command.OnFailed)
        command.OnFailed(result);
    OnAdFailedCallback.Invoke(result);
}

void CAdsManagerBase::StartWatchdog(double seconds)
{
    // One watchdog at a time: the short wait after a resume replaces the longer wait from the show
    // instead of running beside it.
    if (brokenAdResolver.Valid())
        StopRoutine(brokenAdResolver);
    // Held weakly, so the watchdog does not keep an answered command alive and can tell it from a
    // newer one.
    std::weak_ptr<CPlayAdCommand> watched;
    {
        const std::lock_guard lock(callbacksLock);
        watched = playAdCommand;
    }
    brokenAdResolver = StartRoutine(ResolveBrokenAd(seconds, std::move(watched)));
}

Platform::CRoutine CAdsManagerBase::ResolveBrokenAd(double seconds, std::weak_ptr<CPlayAdCommand> watched)
{
    // Counted from the show with the 90 s wait: an unanswered ad already off the screen fails at
    // 90 s, while one that leaves it at 120 s fails at about 121 s.
    co_await Platform::WaitUnscaled(seconds);
    // However long the ad plays, its answer may still come while it is on screen.
    if (IsAdOnScreen())
    {
        const auto leftTheScreen = [this] { return !IsAdOnScreen(); };
        co_await Platform::WaitUntil(leftTheScreen);
        co_await Platform::WaitUnscaled(kResumeWatchdogSeconds);
    }
    // Cleared here because nothing below suspends again, so a later StartWatchdog does not try to
    // stop a routine that has finished.
    brokenAdResolver = {};
    bool unanswered;
    {
        const std::lock_guard lock(callbacksLock);
        // The null test matters: once the watched command is gone, lock() gives null, which would
        // equal an empty playAdCommand.
        unanswered = playAdCommand != nullptr && playAdCommand == watched.lock();
    }
    // If an answer took the command after the lock was released, KillCommand returns null and
    // OnAdError queues nothing, so the command still ends only once.
    if (unanswered)
        OnAdError(EAdPlayResult::NoCallbackFired);
    // A provider that lost its close still counts its ad as on screen, which would hold back every
    // queued answer and every later ad.
    for (IAdProvider* provider : Providers())
        if (provider->IsAdShowing())
            provider->ForgetShowingAd();
}

double CAdsManagerBase::RealTime() const
{
    return World().Clock().UnscaledTime();
}
}  // namespace VelmoEngine
