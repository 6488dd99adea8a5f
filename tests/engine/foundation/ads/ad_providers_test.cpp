/*
 * Checks two ad providers through the ads manager: the mediation network on top of the local ad
 * SDK, and the editor's fake ads. Each fixture prepares its provider, hands it to the manager and
 * starts it. The tests then play an ad, let the SDK or a fake button end it, and run frames before
 * reading the outcome. Those frames matter, because results and revenue events are delivered as
 * the world steps, not inside the ad's own callback.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/foundation/ads/editor_ads_behaviour.h"
#include "engine/foundation/ads/iron_source_ads_behaviour.h"
#include "platform/ads/ad_sdk.h"
#include "platform/services/services.h"
#include "tests/common/log_capture.h"
#include "tests/common/recording_analytics_service.h"
#include "tests/engine/foundation/ads/ads_manager_fixture.h"

namespace
{
using PexoraTest::CAdsManagerTest;
using PexoraTest::CTestAdsManager;
using VelmoEngine::EAdPlacement;
using VelmoEngine::EAdPlayResult;

constexpr const char* kKey = "3f9a1c07e";

// The mediation network over the local ad service, answering at once.
class IronSourceAdsBehaviourTest : public CAdsManagerTest
{
protected:
    IronSourceAdsBehaviourTest()
    {
        // The analytics service, the answer mode and the provider list are all in place before
        // Start, so start-up already runs with them.
        Platform::CServices::Install(&analytics);
        sdk.SetAnswerMode(Platform::EAdSdkAnswerMode::Instant);
        manager->ProviderList = {&network};
        Start();
    }
    ~IronSourceAdsBehaviourTest() override
    {
        // The recorder is a member and dies with the fixture, so the global service pointer is
        // cleared first. The cast names which kind of service to clear.
        Platform::CServices::Install(static_cast<Platform::IAnalyticsService*>(nullptr));
    }

    PexoraTest::CRecordingAnalyticsService analytics;
    Platform::CAdSdk& sdk = Platform::CAdSdk::Current();
    VelmoEngine::CIronSourceAdsBehaviour network{kKey, "", false};
};

TEST_F(IronSourceAdsBehaviourTest, TheNetworkStartsWithTheSettingsConsentAndKey)
{
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(sdk.Consent(), false);
    EXPECT_EQ(sdk.MetaData("do_not_sell"), "false");
    EXPECT_TRUE(network.IsAdReady(EAdPlacement::Rewarded));
    // Start-up leaves a rewarded video ready, but an interstitial is ready only after an explicit
    // load.
    EXPECT_FALSE(network.IsAdReady(EAdPlacement::Interstitial));
    network.LoadIronSourceInterstitial();
    EXPECT_TRUE(network.IsAdReady(EAdPlacement::Interstitial));
    EXPECT_FALSE(network.IsAdReady(EAdPlacement::None));
}

TEST_F(IronSourceAdsBehaviourTest, AWatchedRewardedVideoPaysOutAndLogsItsRevenue)
{
    PlayRewarded();
    EXPECT_FALSE(network.IsAdShowing());
    // The ad has already ended here and still nothing is logged; the single frame below delivers
    // both the payout and the revenue.
    EXPECT_TRUE(analytics.Events.empty()) << "revenue is logged on the main thread's drain";
    Frames(1);
    EXPECT_EQ(outcomes.Successes, 1);
    // One impression becomes four events, and comparing the whole list also catches a missing,
    // repeated or reordered one.
    EXPECT_EQ(analytics.Names(),
              (std::vector<std::string>{"ad_impression", "custom_ad_impression", "custom_ad_impression_vm1",
                                        "custom_ad_impression_vm2"}));
    const PexoraTest::CRecordingAnalyticsService::SEvent& event = analytics.Events.front();
    std::vector<std::string> names;
    for (const Platform::SAnalyticsParameter& parameter : event.Parameters)
        names.push_back(parameter.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                               "currency", "value"}));
    EXPECT_EQ(event.Text("ad_platform"), "ironSource");
    EXPECT_EQ(event.Text("ad_source"), Platform::CAdSdk::kAdNetwork);
    EXPECT_EQ(event.Text("ad_unit_name"), "rewarded_video");
    EXPECT_EQ(event.Text("ad_format"), Platform::CAdSdk::kInstanceName);
    EXPECT_EQ(event.Text("currency"), "USD");
    // The revenue is a double, for which Text would return empty, so it is read from the last
    // parameter, whose place the name list above has checked.
    EXPECT_EQ(std::get<double>(event.Parameters.back().Value), Platform::CAdSdk::kImpressionRevenueUsd);
}

TEST_F(IronSourceAdsBehaviourTest, AClosedInterstitialIsFinishedAndTheNextOneLoads)
{
    network.LoadIronSourceInterstitial();
    // Lets twice the manager's minimum delay pass first, so that the delay cannot be what decides
    // this request.
    Run(2 * CTestAdsManager::kMinDelaySeconds);
    manager->TryPlayAd(EAdPlacement::Interstitial, outcomes.Success(), outcomes.Failure(), nullptr);
    Frames(1);
    EXPECT_EQ(outcomes.Successes, 1);
    EXPECT_TRUE(outcomes.Failures.empty());
    // The test loaded only once and that ad has been shown, so being ready again means another one
    // was loaded after the close.
    EXPECT_TRUE(network.IsAdReady(EAdPlacement::Interstitial));
}

TEST_F(IronSourceAdsBehaviourTest, AShowFailureEndsTheAdAsFailed)
{
    sdk.SetShowFault(Platform::EAdSdkShowFault::Fail);
    PlayRewarded();
    EXPECT_FALSE(network.IsAdShowing());
    Frames(1);
    // Comparing the whole list demands exactly one failure, so an ad reported as failed twice
    // would not pass.
    EXPECT_EQ(outcomes.Failures, std::vector<EAdPlayResult>{EAdPlayResult::Failed});
    EXPECT_TRUE(analytics.Events.empty());
}

TEST_F(IronSourceAdsBehaviourTest, ARewardedVideoClosedEarlyEndsAsClosed)
{
    // In this mode the ad stays open until it is closed or its time runs out, which gives the test
    // a moment to close it early.
    sdk.SetAnswerMode(Platform::EAdSdkAnswerMode::Player);
    PlayRewarded();
    EXPECT_TRUE(network.IsAdShowing());
    sdk.Close();
    Frames(1);
    EXPECT_EQ(outcomes.Failures, std::vector<EAdPlayResult>{EAdPlayResult::Closed});
    EXPECT_EQ(outcomes.Successes, 0);
}

TEST_F(IronSourceAdsBehaviourTest, AnAdLongerThanTheWatchdogPaysOutWhileAMenuStopsTheClock)
{
    sdk.SetAnswerMode(Platform::EAdSdkAnswerMode::Player);
    // The ad ends 30 seconds after the watchdog's limit. The first Run stops 10 seconds past the
    // limit with 20 seconds of the ad left, and the second ends 10 seconds after the ad does.
    sdk.SetAdSeconds(CTestAdsManager::kNoCallbackWatchdogSeconds + 30.0);
    // With game time stopped, the ad can finish only if its length is measured in unscaled time.
    world.Clock().SetTimeScale(0.0);
    PlayRewarded();
    Run(CTestAdsManager::kNoCallbackWatchdogSeconds + 10.0);
    EXPECT_TRUE(outcomes.Failures.empty()) << "the network still shows it";
    EXPECT_TRUE(network.IsAdShowing());
    Run(30.0);
    EXPECT_EQ(outcomes.Successes, 1);
    EXPECT_TRUE(outcomes.Failures.empty());
}

TEST_F(IronSourceAdsBehaviourTest, AWorkerThreadsAnswersArePaidOnTheMainThread)
{
    sdk.SetAnswerMode(Platform::EAdSdkAnswerMode::Worker);
    // A default id belongs to no thread, so it serves as "not paid yet" in the loop below.
    std::thread::id paidOn;
    manager->TryPlayAd(
        EAdPlacement::Rewarded, [&](VelmoEngine::ICustomAdData*) { paidOn = std::this_thread::get_id(); },
        nullptr, nullptr);
    // Frames until the worker's answers arrived and ran; bounded so a lost answer fails the test.
    for (int frame = 0; frame < 10'000 && paidOn == std::thread::id(); ++frame)
    {
        Frames(1);
        // The worker runs in real time, which stepping the world does not advance. At 1 ms or more
        // a turn, 10'000 turns wait at least 10 seconds before giving up.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(paidOn, std::this_thread::get_id());
}

TEST_F(IronSourceAdsBehaviourTest, MissingImpressionDataLogsNothing)
{
    // An impression can arrive without data; it must neither crash nor leave an event after the
    // next frame.
    network.ImpressionSuccessEvent(nullptr);
    Frames(1);
    EXPECT_TRUE(analytics.Events.empty());
}

// The editor's provider, with two plain world objects as its ad screens, so a test sees an ad
// appear by whether its object is active.
class EditorAdsBehaviourTest : public CAdsManagerTest
{
protected:
    EditorAdsBehaviourTest()
    {
        editor->SetFakeAdUi(&fakeRewarded, &fakeInterstitial);
        // Hidden from the start, so that finding it active later proves the request showed it.
        fakeRewarded.SetActive(false);
        editor->Init(*manager);
        manager->ProviderList = {editor};
        Start();
    }

    Platform::CObject& fakeRewarded = world.CreateObject("FakeRewarded");
    Platform::CObject& fakeInterstitial = world.CreateObject("FakeInterstitial");
    VelmoEngine::CEditorAdsBehaviour* editor =
        world.CreateObject("Editor").AddComponent<VelmoEngine::CEditorAdsBehaviour>();
};

TEST_F(EditorAdsBehaviourTest, TheFakeAdsButtonsReportWhatThePlayerDid)
{
    // Each row is a button with the outcome it must give: completing pays once, while closing and
    // failing each add one failure of their own kind.
    const struct
    {
        const char* Name;
        std::function<void(VelmoEngine::CEditorAdsBehaviour&)> Button;
        int Successes;
        std::vector<EAdPlayResult> Failures;
    } cases[] = {
        {"complete", [](VelmoEngine::CEditorAdsBehaviour& e) { e.CompleteRewardedAd(); }, 1, {}},
        {"close",
         [](VelmoEngine::CEditorAdsBehaviour& e) { e.CloseRewardedAd(); },
         0,
         {EAdPlayResult::Closed}},
        {"fail", [](VelmoEngine::CEditorAdsBehaviour& e) { e.FailAd(); }, 0, {EAdPlayResult::Failed}},
    };
    for (const auto& c : cases)
    {
        // Cleared for each row, or the success from the first would still be counted in the
        // second.
        outcomes = {};
        PlayRewarded();
        EXPECT_TRUE(fakeRewarded.ActiveSelf()) << c.Name;
        c.Button(*editor);
        Frames(1);
        EXPECT_FALSE(fakeRewarded.ActiveSelf()) << c.Name;
        EXPECT_EQ(outcomes.Successes, c.Successes) << c.Name;
        EXPECT_EQ(outcomes.Failures, c.Failures) << c.Name;
    }
}

TEST_F(EditorAdsBehaviourTest, ADelayedFakeAdAppearsAfterThreeSeconds)
{
    // The argument is not the wait in seconds; the checks below measure against
    // kFakeAdDelaySeconds.
    editor->SetTestAdDelay(1.0f);
    PlayRewarded();
    // Looks half a second before the delay ends and half a second after it: at 2.5 and 3.5 seconds
    // for a delay of 3.
    Run(VelmoEngine::CEditorAdsBehaviour::kFakeAdDelaySeconds - 0.5);
    EXPECT_FALSE(fakeRewarded.ActiveSelf());
    Run(1.0);
    EXPECT_TRUE(fakeRewarded.ActiveSelf());
}

TEST_F(EditorAdsBehaviourTest, AFailingFakeReportsAtOnce)
{
    editor->SetTestAdsFail(true);
    PlayRewarded();
    // A single frame is enough for the failure to arrive, and the fake screen is not left showing.
    Frames(1);
    EXPECT_EQ(outcomes.Failures, std::vector<EAdPlayResult>{EAdPlayResult::Failed});
    EXPECT_FALSE(fakeRewarded.ActiveSelf());
}
}  // namespace
