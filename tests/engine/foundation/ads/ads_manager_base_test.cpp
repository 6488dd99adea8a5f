/*
 * Plays ads through a manager wired to a fake network and checks what the game hears back. A test
 * requests an ad, makes the fake answer, pause or lose its answer, then steps frames, because
 * answers are queued and reach the callbacks during a frame. Two clocks matter: stepped frames
 * drive the watchdog, refresh and interstitial spacing, while the settable calendar clock measures
 * watch time and ready reports. Expected results are read from the outcomes tally, the manager's
 * events, the overlay and the provider's counters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/device.h"
#include "tests/engine/foundation/ads/ads_manager_fixture.h"

namespace
{
using PexoraTest::CAdsManagerTest;
using PexoraTest::CFakeAdProvider;
using PexoraTest::CTestAdsManager;
using VelmoEngine::EAdPlacement;
using VelmoEngine::EAdPlayResult;

// Starts the providers and also listens to the manager's global events, so a test can compare them
// with the callbacks of a single request. The base constructor has already registered the fake
// provider, which is why Start can run here.
class AdsManagerBaseTest : public CAdsManagerTest
{
protected:
    AdsManagerBaseTest()
    {
        Start();
        manager->OnAdFailedCallback.AddListener(VelmoEngine::CAction<EAdPlayResult>::Keyed(
            this, [this](EAdPlayResult r) { failureEvents.push_back(r); }));
        manager->OnRewardedAdFinished.AddListener(VelmoEngine::CAction<VelmoEngine::ICustomAdData*>::Keyed(
            this, [this](auto*) { ++rewardedEvents; }));
    }

    std::vector<EAdPlayResult> failureEvents;
    int rewardedEvents = 0;
};

TEST_F(AdsManagerBaseTest, OnlyTheFirstAnswerForAnAdCounts)
{
    // Closed has a default argument, which a member pointer cannot carry into std::function, so a
    // lambda supplies the call.
    const auto closed = [](CFakeAdProvider& p) { p.Closed(); };
    const struct
    {
        // Failures holds the exact list expected, so an extra or repeated failure breaks the case
        // as surely as a missing one.
        const char* Name;
        std::vector<std::function<void(CFakeAdProvider&)>> Answers;
        int Successes;
        std::vector<EAdPlayResult> Failures;
    } cases[] = {
        {"rewarded then closed", {&CFakeAdProvider::Rewarded, closed}, 1, {}},
        {"closed then rewarded", {closed, &CFakeAdProvider::Rewarded}, 0, {EAdPlayResult::Closed}},
        {"show failed", {&CFakeAdProvider::ShowFailed, closed}, 0, {EAdPlayResult::Failed}},
        {"duplicates", {&CFakeAdProvider::Rewarded, &CFakeAdProvider::Rewarded, closed, closed}, 1, {}},
    };
    for (const auto& c : cases)
    {
        // The fixture lives through the whole loop, so each tally must be cleared or the previous
        // case would leak into this one.
        outcomes = {};
        failureEvents.clear();
        rewardedEvents = 0;
        PlayRewarded();
        EXPECT_TRUE(OverlayOn()) << c.Name;
        EXPECT_TRUE(Platform::CDevice::Get().KeepScreenAwake()) << c.Name;
        // All answers arrive before a frame runs, so the manager has to pick the first from its
        // queue. For "closed then rewarded" no calendar time has passed, so the close counts as
        // unwatched and the later reward changes nothing.
        for (const auto& answer : c.Answers)
            answer(provider);
        Frames(1);
        EXPECT_EQ(outcomes.Successes, c.Successes) << c.Name;
        EXPECT_EQ(rewardedEvents, c.Successes) << c.Name;
        EXPECT_EQ(outcomes.Failures, c.Failures) << c.Name;
        EXPECT_EQ(failureEvents, c.Failures) << c.Name;
        // The overlay and the screen-awake flag must be released on success and failure alike, and
        // nothing may stay pending, or the next case could not show its ad.
        EXPECT_FALSE(OverlayOn()) << c.Name;
        EXPECT_FALSE(Platform::CDevice::Get().KeepScreenAwake()) << c.Name;
        EXPECT_FALSE(manager->HasPendingCommand()) << c.Name;
    }
}

TEST_F(AdsManagerBaseTest, WithoutAnAnswerTheAdStaysPendingAndNothingElseIsReady)
{
    PlayRewarded();
    // The fake now claims no ad is showing and still reports a rewarded ad as ready, so only the
    // manager's own pending command can make IsAdReady false below.
    provider.Showing = false;
    Frames(10);
    EXPECT_TRUE(manager->HasPendingCommand());
    EXPECT_TRUE(OverlayOn());
    EXPECT_EQ(outcomes.Successes, 0);
    EXPECT_TRUE(outcomes.Failures.empty());
    EXPECT_FALSE(manager->IsAdReady(EAdPlacement::Rewarded));

    // A second request meanwhile is refused as not ready.
    PlayRewarded();
    // No frame runs between the request and this check: the refusal comes from inside TryPlayAd,
    // while the first ad's answer remains open.
    EXPECT_EQ(outcomes.Failures, std::vector<EAdPlayResult>{EAdPlayResult::NotReady});
    EXPECT_EQ(provider.Shows.size(), 1u);
}

TEST_F(AdsManagerBaseTest, AnswersFromAWorkerThreadRunOnTheMainThreadOnceTheAdClosed)
{
    // A default-constructed id stands for no thread, so it doubles as the mark that the callback
    // has not run yet.
    std::thread::id successThread;
    manager->TryPlayAd(
        EAdPlacement::Rewarded,
        [&](VelmoEngine::ICustomAdData*) { successThread = std::this_thread::get_id(); }, nullptr, nullptr);
    // Joining at once fixes the order: the reward is fully reported before the next frame, yet it
    // came from another thread.
    std::thread([&] { provider.Rewarded(); }).join();
    Frames(5);
    EXPECT_EQ(successThread, std::thread::id()) << "paid out while the ad is on screen";
    EXPECT_TRUE(OverlayOn());

    // The close releases the reward held since the first worker, and the frame after it runs the
    // callback on the thread that steps the world.
    std::thread([&] { provider.Closed(); }).join();
    Frames(1);
    EXPECT_EQ(successThread, std::this_thread::get_id());
    EXPECT_FALSE(OverlayOn());
}

TEST_F(AdsManagerBaseTest, ASuccessCallbackMayAskForTheNextAd)
{
    // The callback requests an ad while the manager is still finishing the previous one, so the
    // old command must be cleared before the callback runs or the new request would be refused.
    manager->TryPlayAd(
        EAdPlacement::Rewarded, [this](VelmoEngine::ICustomAdData*) { PlayRewarded(); }, nullptr, nullptr);
    provider.Rewarded();
    provider.Closed();
    Frames(1);
    ASSERT_EQ(provider.Shows.size(), 2u);
    EXPECT_TRUE(manager->HasPendingCommand());
    EXPECT_TRUE(OverlayOn()) << "the finished ad's end turned off the next one's overlay";
    EXPECT_TRUE(Platform::CDevice::Get().KeepScreenAwake());

    provider.Rewarded();
    provider.Closed();
    Frames(1);
    // Only the second ad was requested with the tally's callbacks, so one success here means that
    // the second ad paid out once.
    EXPECT_EQ(outcomes.Successes, 1);
    EXPECT_FALSE(OverlayOn());
}

TEST_F(AdsManagerBaseTest, AWatchedInterstitialIsReportedAsFinished)
{
    // Interstitials are held back until 20 seconds after the start (2 * 10), so an earlier request
    // would be dropped and never reach the provider.
    Run(2 * CTestAdsManager::kMinDelaySeconds);
    manager->TryPlayAd(EAdPlacement::Interstitial, outcomes.Success(), outcomes.Failure(), nullptr);
    ASSERT_EQ(provider.Shows, std::vector<EAdPlacement>{EAdPlacement::Interstitial});
    provider.Watched();
    Frames(1);
    EXPECT_EQ(outcomes.Successes, 1);
    EXPECT_TRUE(outcomes.Failures.empty());
    // The event for rewarded ads must stay silent even though the interstitial's own success
    // callback ran.
    EXPECT_EQ(rewardedEvents, 0);
}

TEST_F(AdsManagerBaseTest, InterstitialsAreSpacedFromTheirRequests)
{
    // Reports whether a request reached the network. A shown interstitial is finished at once so
    // that it cannot block the next request, and the frame that delivers its end adds 0.1 s to the
    // clock on each call.
    const auto requestInterstitial = [this]
    {
        const size_t before = provider.Shows.size();
        manager->TryPlayAd(EAdPlacement::Interstitial, nullptr, outcomes.Failure(), nullptr);
        const bool shown = provider.Shows.size() > before;
        if (shown)
            provider.Watched();
        Frames(1);
        return shown;
    };
    // The first is allowed twice the minimum delay after the start.
    Run(2 * CTestAdsManager::kMinDelaySeconds - 1.0);
    // At 19 s this is too early. After the helper's frame and one more second the clock is at 20.1
    // s, and the next request passes.
    EXPECT_FALSE(requestInterstitial());
    Run(1.0);
    EXPECT_TRUE(requestInterstitial());
    Run(CTestAdsManager::kMinDelaySeconds - 1.0);
    // The last show was requested at 20.1 s and it is now 29.2 s, a gap of 9.1 s, so the 10 s
    // minimum refuses it. The next try comes at 30.3 s, 10.2 s after that show. The refused
    // request itself does not restart the wait.
    EXPECT_FALSE(requestInterstitial());
    Run(1.0);
    EXPECT_TRUE(requestInterstitial());
    // A dropped interstitial is not reported.
    EXPECT_TRUE(outcomes.Failures.empty());
    EXPECT_TRUE(failureEvents.empty());
}

// A close without a reward is judged by the time since the request, and the limit is inclusive: 29
// s fails, 30 s succeeds.
TEST_F(AdsManagerBaseTest, ARewardedVideoClosedThirtySecondsAfterItsRequestCountsAsWatched)
{
    const struct
    {
        int64_t SecondsOnScreen;
        bool Watched;
    } cases[] = {{29, false}, {30, true}, {95, true}};
    for (const auto& c : cases)
    {
        outcomes = {};
        PlayRewarded();
        // Only the calendar clock moves here, no frames run, so the watch time cannot come from
        // the game's clock.
        clock.Advance(c.SecondsOnScreen);
        provider.Closed();
        Frames(1);
        EXPECT_EQ(outcomes.Successes, c.Watched ? 1 : 0) << c.SecondsOnScreen;
        EXPECT_EQ(outcomes.Failures.empty(), c.Watched) << c.SecondsOnScreen;
    }
}

TEST_F(AdsManagerBaseTest, ALostAnswerFailsAfterTheWatchdogOnUnscaledTime)
{
    // A menu stops the game's clock; the watchdog counts on.
    world.Clock().SetTimeScale(0.0);
    PlayRewarded();
    // With the ad off the network's screen, the watchdog is free to expire; the fake still reports
    // the ad as showing.
    provider.LoseAnswer();
    Run(CTestAdsManager::kNoCallbackWatchdogSeconds - 1.0);
    EXPECT_TRUE(manager->HasPendingCommand());
    // Half a second past the limit, which leaves room for the 0.1 s frame steps.
    Run(1.5);
    EXPECT_EQ(outcomes.Failures, std::vector<EAdPlayResult>{EAdPlayResult::NoCallbackFired});
    EXPECT_EQ(failureEvents, std::vector<EAdPlayResult>{EAdPlayResult::NoCallbackFired});
    // The manager tells the provider to drop the lost ad, so that its showing state does not block
    // later requests.
    EXPECT_EQ(provider.Forgets, 1);
    EXPECT_FALSE(OverlayOn());

    // Ads work again, and the lost ad's late answer is ignored.
    provider.Rewarded();
    PlayRewarded();
    EXPECT_EQ(provider.Shows.size(), 2u);
    provider.Rewarded();
    provider.Closed();
    Frames(1);
    // One success belongs to the second ad; the stray reward sent before its request must not have
    // been kept for it.
    EXPECT_EQ(outcomes.Successes, 1);
}

// However long the network keeps the ad on screen, and whether or not a menu stopped the game's
// clock meanwhile or the app went to the background and back, its answer still counts.
TEST_F(AdsManagerBaseTest, AnAdTheNetworkStillShowsIsNeverFailed)
{
    const struct
    {
        const char* Name;
        double TimeScale;
        bool Resumed;
    } cases[] = {{"playing", 1.0, false}, {"clock stopped", 0.0, false}, {"resumed", 0.0, true}};
    for (const auto& c : cases)
    {
        outcomes = {};
        world.Clock().SetTimeScale(c.TimeScale);
        PlayRewarded();
        ASSERT_TRUE(manager->HasPendingCommand()) << c.Name;
        if (c.Resumed)
        {
            // A pause followed by a resume would start the shorter watchdog, which must also hold
            // off while the ad is on screen.
            world.SendAppPause(true);
            world.SendAppPause(false);
        }
        // Twice the watchdog's limit, so a timer that ignored the on-screen state would have fired
        // in each case.
        Run(CTestAdsManager::kNoCallbackWatchdogSeconds * 2.0);
        EXPECT_TRUE(outcomes.Failures.empty()) << c.Name;
        EXPECT_TRUE(OverlayOn()) << c.Name;
        EXPECT_EQ(provider.Forgets, 0) << c.Name;

        provider.Rewarded();
        provider.Closed();
        Frames(1);
        EXPECT_EQ(outcomes.Successes, 1) << c.Name;
        EXPECT_TRUE(outcomes.Failures.empty()) << c.Name;
        world.Clock().SetTimeScale(1.0);
    }
}

TEST_F(AdsManagerBaseTest, AnAnswerThatFollowsTheAdOffTheScreenStillCounts)
{
    PlayRewarded();
    // The ordinary limit passes while the ad is on screen. Leaving the screen after that must not
    // fail the ad at once: it opens a short grace period for the answer.
    Run(CTestAdsManager::kNoCallbackWatchdogSeconds + 1.0);
    provider.LoseAnswer();  // off the screen; its answer is on its way
    Run(CTestAdsManager::kResumeWatchdogSeconds / 2.0);
    provider.Rewarded();
    provider.Closed();
    Frames(1);
    EXPECT_EQ(outcomes.Successes, 1);
    EXPECT_TRUE(outcomes.Failures.empty());

    // A second ad that leaves the screen unanswered fails once that grace is over.
    PlayRewarded();
    Run(CTestAdsManager::kNoCallbackWatchdogSeconds + 1.0);
    provider.LoseAnswer();
    Run(CTestAdsManager::kResumeWatchdogSeconds + 0.5);
    EXPECT_EQ(outcomes.Failures, std::vector<EAdPlayResult>{EAdPlayResult::NoCallbackFired});
}

TEST_F(AdsManagerBaseTest, AfterAResumeAnUnansweredAdFailsOneSecondLater)
{
    world.Clock().SetTimeScale(0.0);
    PlayRewarded();
    provider.LoseAnswer();
    world.SendAppPause(true);
    world.SendAppPause(false);
    // Both changes are passed on to the provider, in order.
    EXPECT_EQ(provider.Pauses, (std::vector<bool>{true, false}));
    // The check brackets the one-second limit: nothing at 0.9 s, failed by 1.2 s. Game time is
    // stopped, so the count runs on unscaled time.
    Run(0.9);
    EXPECT_TRUE(outcomes.Failures.empty());
    Run(0.3);
    EXPECT_EQ(outcomes.Failures, std::vector<EAdPlayResult>{EAdPlayResult::NoCallbackFired});
}

TEST_F(AdsManagerBaseTest, AResultWaitingBehindALostCloseIsFreedByTheWatchdog)
{
    PlayRewarded();
    provider.Rewarded();
    provider.LoseAnswer();  // the ad closed, and its close never comes
    Run(CTestAdsManager::kNoCallbackWatchdogSeconds + 1.0);
    // The reward had already decided the result, so the watchdog delivers that success instead of
    // a NoCallbackFired failure.
    EXPECT_EQ(outcomes.Successes, 1);
    EXPECT_TRUE(outcomes.Failures.empty());
    EXPECT_TRUE(manager->IsAdReady(EAdPlacement::Rewarded));
}

TEST_F(AdsManagerBaseTest, AResumeWithNothingPendingStartsNoWatchdog)
{
    PlayRewarded();
    provider.Rewarded();
    provider.Closed();
    Frames(1);
    world.SendAppPause(true);
    world.SendAppPause(false);
    // Long enough for either watchdog to expire if the resume had armed one without a pending ad.
    Run(CTestAdsManager::kNoCallbackWatchdogSeconds + 2.0);
    EXPECT_EQ(outcomes.Successes, 1);
    EXPECT_TRUE(outcomes.Failures.empty());
    EXPECT_EQ(provider.Forgets, 0);
}

TEST_F(AdsManagerBaseTest, ReadyReportsCountWholeSecondsFromTheLastShow)
{
    std::vector<VelmoEngine::SAdReadyData> reports;
    manager->OnAdReady.AddListener(VelmoEngine::CAction<VelmoEngine::SAdReadyData>::Keyed(
        this, [&](VelmoEngine::SAdReadyData data) { reports.push_back(data); }));
    // No ad has been shown yet, so the first report counts these 7 seconds from the setup.
    clock.Advance(7);
    std::thread([this] { manager->OnAdReadyCallback(EAdPlacement::Rewarded); }).join();
    // The worker's report waits in the queue until the next frame.
    EXPECT_TRUE(reports.empty());
    Frames(1);
    PlayRewarded();
    provider.Rewarded();
    provider.Closed();
    // The count restarted with the ad, so the second report says 3 and not 10. No calendar time
    // passes between the show and its close here.
    clock.Advance(3);
    manager->OnAdReadyCallback(EAdPlacement::Rewarded);
    Frames(1);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].ElapsedSeconds, 7);
    EXPECT_EQ(reports[1].ElapsedSeconds, 3);
    EXPECT_EQ(reports[1].Placement, EAdPlacement::Rewarded);
}

TEST_F(AdsManagerBaseTest, ProvidersAreRefreshedEveryThirtySecondsOfUnscaledTime)
{
    world.Clock().SetTimeScale(0.0);
    // The extra second keeps frame rounding from missing the third refresh, and is too short for a
    // fourth.
    Run(CTestAdsManager::kProviderRefreshSeconds * 3 + 1.0);
    EXPECT_EQ(provider.Refreshes, 3);
}

TEST_F(AdsManagerBaseTest, TheProvidersStartOnce)
{
    // The fixture has already started the providers, so this second call must not reach Init
    // again.
    manager->InitializeAdProviders();
    EXPECT_EQ(provider.Inits, 1);
    manager->SetUserId("ignored");
    // Setting a user id does run the provider's Init once more.
    EXPECT_EQ(provider.Inits, 2);
}

// Leaves out the Start call, so the manager is initialized but its providers are not.
class AdsManagerNotStartedTest : public CAdsManagerTest
{
};

TEST_F(AdsManagerNotStartedTest, BeforeTheProvidersStartRewardedAdsAreNotReadyAndInterstitialsDropped)
{
    std::vector<EAdPlayResult> failureEvents;
    manager->OnAdFailedCallback.AddListener(VelmoEngine::CAction<EAdPlayResult>::Keyed(
        this, [&](EAdPlayResult r) { failureEvents.push_back(r); }));
    EXPECT_FALSE(OverlayOn());
    PlayRewarded();
    // The two placements differ here: the rewarded request yields NotReady through its callback
    // and the event, while the interstitial adds nothing to either list.
    manager->TryPlayAd(EAdPlacement::Interstitial, outcomes.Success(), outcomes.Failure(), nullptr);
    EXPECT_EQ(outcomes.Failures, std::vector<EAdPlayResult>{EAdPlayResult::NotReady});
    EXPECT_EQ(failureEvents, std::vector<EAdPlayResult>{EAdPlayResult::NotReady});
    EXPECT_TRUE(provider.Shows.empty());
    EXPECT_FALSE(manager->CanPlayInterstitial());
}
}  // namespace
