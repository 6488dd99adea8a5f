#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>

#include "engine/foundation/ads/ad_placement.h"
#include "engine/foundation/ads/ad_play_result.h"
#include "engine/foundation/ads/ad_provider.h"
#include "engine/foundation/ads/ad_ready_data.h"
#include "engine/foundation/ads/custom_ad_data.h"
#include "engine/foundation/ads/play_ad_command.h"
#include "engine/foundation/events/event.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/object/object.h"

namespace VelmoEngine
{
class CEditorAdsBehaviour;

// Plays rewarded and interstitial ads through the providers and hands every result to the game on
// the main thread.
//
// At most one play command waits for its answer; meanwhile no ad is ready, the processing overlay
// is on and the screen stays awake. Providers answer through the entry points below from any
// thread: the first answer for a command takes it (later ones find none) and queues its main-thread
// work, which Tick runs only in frames in which no provider shows an ad. A command whose answer
// never comes is failed as NoCallbackFired by a watchdog on the unscaled clock (a menu may stop the
// game's clock while the ad plays): 1 s after the app comes back to the foreground, else
// kNoCallbackWatchdogSeconds after the show. It never fails an ad the network still has on screen:
// it waits for the ad to leave it, then kResumeWatchdogSeconds more for an answer on its way.
//
// The queue's lock guards the command and the queue. It is re-entrant because the drain holds it
// while game callbacks run, and those may ask for the next ad.
class CAdsManagerBase : public Platform::CComponent
{
public:
    using SuccessCallback = CPlayAdCommand::SuccessCallback;
    using FailedCallback = CPlayAdCommand::FailedCallback;

    // [Units: s, unscaled]
    static constexpr double kProviderRefreshSeconds = 30.0;
    static constexpr double kResumeWatchdogSeconds = 1.0;
    // Longer than any ad a network plays.
    static constexpr double kNoCallbackWatchdogSeconds = 90.0;
    // A rewarded video closed this long after it was asked for counts as watched. [Units: s]
    static constexpr int64_t kRewardedWatchedSeconds = 30;

    // [Units: s, real time]
    virtual float MinDelayBetweenInterstitialAds() const = 0;
    // In the order in which they are asked.
    virtual std::span<IAdProvider* const> Providers() const = 0;
    // Turns ad processing off.
    virtual void Initialize();
    // The overlay on or off, and the screen kept awake while on.
    virtual void SetActiveAdProcessing(bool state);

    // Designer data.
    void SetEditorAdsBehaviour(CEditorAdsBehaviour* behaviour) { editorAdsBehaviour = behaviour; }
    void SetAdProcessingOverlay(Platform::CObject* overlay) { adProcessingOverlay = overlay; }

    // Starts the providers; once.
    void InitializeAdProviders();
    bool IsInitialized() const { return isInitialized; }
    bool IsAdReady(EAdPlacement placement) const;
    // Shows an ad, or reports NotReady (an interstitial that is not ready is dropped unreported).
    void TryPlayAd(EAdPlacement placementId, SuccessCallback onSuccessfullyFinished, FailedCallback onFailed,
                   std::shared_ptr<ICustomAdData> customAdData);
    bool IsAdShowing() const;
    // Some network still has an ad on the screen.
    bool IsAdOnScreen() const;
    bool CanPlayInterstitial() const;
    bool HasPendingCommand() const;
    // [Units: s since start-up, real time]
    double LastAdFinishTime() const;
    // Starts every provider again.
    void SetUserId(std::string_view userId);

    // Provider entry points, safe from any thread.
    void OnAdReadyCallback(EAdPlacement placementId);
    void OnAdError(EAdPlayResult result);
    void OnRewardedFinished();
    // A Success is a watched ad; a rewarded video closed after kRewardedWatchedSeconds counts as one.
    void OnAdDidFinish(EAdPlayResult result, bool isRewardedVideo);
    // Runs the action on the main thread with the queued answers.
    void QueueOnMainThread(std::function<void()> callback);

    CEvent<SAdReadyData> OnAdReady{true};
    CEvent<EAdPlayResult> OnAdFailedCallback{true};
    CEvent<ICustomAdData*> OnRewardedAdFinished{true};

protected:
    void Tick() override;
    void OnAppPause(bool isPaused) override;
    void OnTeardown() override;

private:
    // Clears the pending command and hands it over; under the lock.
    std::shared_ptr<CPlayAdCommand> KillCommand();
    // Main-thread ends of a command.
    void Succeed(const CPlayAdCommand& command, bool rewarded);
    void Fail(const CPlayAdCommand& command, EAdPlayResult result);
    void StartWatchdog(double seconds);
    Platform::CRoutine ResolveBrokenAd(double seconds, std::weak_ptr<CPlayAdCommand> watched);
    double RealTime() const;

    CEditorAdsBehaviour* editorAdsBehaviour = nullptr;
    Platform::CHandle<Platform::CObject> adProcessingOverlay;
    mutable std::recursive_mutex callbacksLock;
    std::deque<std::function<void()>> callbacksToProcess;
    std::shared_ptr<CPlayAdCommand> playAdCommand;
    double lastAdRefreshPlaytime = 0.0;
    double lastAdFinishTime = 0.0;
    double lastInterstitialAdSeenTime = 0.0;
    bool isInitialized = false;
    Platform::CRoutineHandle brokenAdResolver;
    std::atomic<int64_t> adLoadStartTime{0};  // [Units: UTC seconds]
};
}  // namespace VelmoEngine
