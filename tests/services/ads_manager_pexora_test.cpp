/*
 * Checks how the ads manager turns each request into a callback, a tooltip, challenge progress and
 * an analytics event. Most tests call Start, arrange the ad service or the remote switches, ask
 * for an ad through TryPlayAd and step a frame for the answer to arrive. The fixture's calls,
 * tooltips and AdEvents are then compared whole, so an extra effect fails a test as surely as a
 * missing one. The last tests put the defeat rule on top, which decides whether a lost battle asks
 * for an interstitial.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/model/input/layer.h"
#include "platform/ads/ad_overlay.h"
#include "services/defeat_interstitial.h"
#include "tests/common/log_capture.h"
#include "tests/services/ads_test_fixture.h"

namespace
{
using Pexora::CAdsManagerPexora;
using Pexora::EAdSourceInterest;
using Pexora::EAdSourceRewarded;
using Pexora::ERemoteConfigKey;
using PexoraTest::CGameAdsTest;

class AdsManagerPexoraTest : public CGameAdsTest
{
protected:
    // Both callbacks write into calls, so a test sees which of them ran, how often, and where it
    // stood relative to the challenge progress.
    void PlayRewarded(EAdSourceRewarded source = EAdSourceRewarded::BuyUnit)
    {
        manager->TryPlayAd(Record("finish"), Record("failed"), source);
    }
};

TEST_F(AdsManagerPexoraTest, AWatchedRewardedAdPaysThenCountsTheChallengeThenReports)
{
    Start();
    PlayRewarded(EAdSourceRewarded::OfflineEarnings);
    // Even with the service answering at once, the reward waits for the next frame.
    EXPECT_TRUE(calls.empty()) << "paid before the next frame";
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"finish", "challenge WatchAds 1"}));
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"FinishRewardedAd OfflineEarnings"});
    EXPECT_TRUE(tooltips.empty());
}

TEST_F(AdsManagerPexoraTest, ItsOverlayTakesThePressesFromTheRequestUntilTheAnswer)
{
    Platform::CAdOverlay* overlay = manager->GetComponentInChildren<Platform::CAdOverlay>(true);
    ASSERT_NE(overlay, nullptr);
    // The fixture's constructor has already called Initialize; a second call must not add a second
    // overlay.
    manager->Initialize();
    std::vector<Platform::CAdOverlay*> overlays;
    world.FindObjectsOfType(overlays);
    EXPECT_EQ(overlays.size(), 1u) << "made once";
    EXPECT_EQ(overlay->Object().Layer(), Pexora::CLayer::UI);

    // In this mode the ad stays open until it is closed by hand, which gives the test time to look
    // at the overlay. Closing it then counts as not watched, hence the failed callback.
    sdk.SetAnswerMode(Platform::EAdSdkAnswerMode::Player);
    Start();
    EXPECT_FALSE(overlay->ProcessingScreen().ActiveSelf());
    PlayRewarded();
    // No frame has run yet: the screen that takes the presses goes up within the request itself.
    EXPECT_TRUE(overlay->ProcessingScreen().ActiveSelf());
    Frames(1);
    EXPECT_TRUE(overlay->IsAdShown());
    sdk.Close();
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"failed"});
    EXPECT_FALSE(overlay->ProcessingScreen().ActiveSelf());
}

TEST_F(AdsManagerPexoraTest, AFailedRewardedAdShowsItsTooltipAndReportsWhy)
{
    // The tooltip and the reported reason differ in one case: when no answer comes, the player
    // sees Ads.Failed while analytics gets Ads.NoCallbackFired.
    const struct
    {
        const char* Name;
        std::function<void(Platform::CAdSdk&)> Arrange;
        const char* Tooltip;
        const char* Info;
    } cases[] = {
        {"closed", [](Platform::CAdSdk& sdk) { sdk.SetAnswerMode(Platform::EAdSdkAnswerMode::Player); },
         "Ads.Closed", "Ads.Closed"},
        {"failed", [](Platform::CAdSdk& sdk) { sdk.SetShowFault(Platform::EAdSdkShowFault::Fail); },
         "Ads.Failed", "Ads.Failed"},
        {"no callback", [](Platform::CAdSdk& sdk) { sdk.SetShowFault(Platform::EAdSdkShowFault::NoAnswer); },
         "Ads.Failed", "Ads.NoCallbackFired"},
        {"not ready", [](Platform::CAdSdk& sdk) { sdk.SetRewardedVideoFill(false); }, "Ads.NotReady",
         "Ads.NotReady"},
    };
    Start();
    for (const auto& c : cases)
    {
        // All cases share one manager and one service, so the records are emptied before each case
        // and the service settings are put back after it.
        calls.clear();
        tooltips.clear();
        analytics.Events.clear();
        c.Arrange(sdk);
        PlayRewarded(EAdSourceRewarded::SupportPack);
        sdk.Close();
        // The lost answer is given up on after a return to the foreground.
        world.SendAppPause(true);
        world.SendAppPause(false);
        // The extra 0.5 s is five frames of 0.1 s, enough to get past the watchdog. The cases that
        // were answered earlier run on as well, which shows that the watchdog does not fail them a
        // second time.
        Run(CAdsManagerPexora::kResumeWatchdogSeconds + 0.5);
        EXPECT_EQ(calls, std::vector<std::string>{"failed"}) << c.Name;
        EXPECT_EQ(tooltips, std::vector<std::string>{c.Tooltip}) << c.Name;
        EXPECT_EQ(AdEvents(), std::vector<std::string>{std::string("FailedRewardedAd SupportPack ") + c.Info})
            << c.Name;
        sdk.SetAnswerMode(Platform::EAdSdkAnswerMode::Instant);
        sdk.SetShowFault(Platform::EAdSdkShowFault::None);
        sdk.SetRewardedVideoFill(true);
    }
}

TEST_F(AdsManagerPexoraTest, WithAdNotReadyAbTwoAnInterstitialStandsInForAMissingRewardedAd)
{
    remote[ERemoteConfigKey::AdNotReadyAB] = 2;
    Start();
    sdk.SetRewardedVideoFill(false);
    PlayRewarded(EAdSourceRewarded::AntForFree);
    Frames(1);
    // The feature is paid through finish, but without the challenge progress a watched rewarded ad
    // brings. The event names NotReadyRewarded as its source and not the feature that asked.
    EXPECT_EQ(calls, std::vector<std::string>{"finish"});
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"FinishInterestAd NotReadyRewarded"});
    EXPECT_TRUE(tooltips.empty());
}

TEST_F(AdsManagerPexoraTest, WithAdNotReadyAbTwoAndNoAdsTheFeaturePaysWithoutAnAd)
{
    remote[ERemoteConfigKey::AdNotReadyAB] = 2;
    Start();
    manager->SetNoAdsState(true);
    sdk.SetRewardedVideoFill(false);
    PlayRewarded(EAdSourceRewarded::AntForFree);
    // Checked without stepping a frame: with no ad to wait for, finish runs inside the request and
    // no command is left behind.
    EXPECT_EQ(calls, std::vector<std::string>{"finish"});
    EXPECT_EQ(sdk.ShowingAd(), Platform::EAdSdkAd::None);
    EXPECT_FALSE(manager->HasPendingCommand());
}

TEST_F(AdsManagerPexoraTest, WithAdNotReadyAbTwoAndNeitherAdReadyTheRewardedPathSaysNotReady)
{
    remote[ERemoteConfigKey::AdNotReadyAB] = 2;
    manager->InitializeAdProviders();  // and no interstitial loaded
    sdk.SetRewardedVideoFill(false);
    PlayRewarded(EAdSourceRewarded::TreasureHunt);
    // The failure also comes within the request, and it is reported as a rewarded one under the
    // feature's own source.
    EXPECT_EQ(calls, std::vector<std::string>{"failed"});
    EXPECT_EQ(tooltips, std::vector<std::string>{"Ads.NotReady"});
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"FailedRewardedAd TreasureHunt Ads.NotReady"});
}

TEST_F(AdsManagerPexoraTest, AnInterstitialReportsItsReasonAndNeverShowsATooltip)
{
    Start();
    manager->TryPlayAd(Record("finish"), Record("failed"), EAdSourceInterest::LoseBattle);
    Frames(1);
    sdk.SetShowFault(Platform::EAdSdkShowFault::Fail);
    // A second interstitial straight after the first gets through because the fixture sets the
    // minimum delay between them to zero.
    manager->TryPlayAd(Record("finish"), Record("failed"), EAdSourceInterest::LoseBattle);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"finish", "failed"}));
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"FinishInterestAd LoseBattle",
                                                    "FailedInterestAd LoseBattle Ads.Failed"}));
    EXPECT_TRUE(tooltips.empty());
}

TEST_F(AdsManagerPexoraTest, WithNoAdsAnInterstitialFinishesAtOnceUnshown)
{
    Start();
    manager->SetNoAdsState(true);
    manager->TryPlayAd(Record("finish"), Record("failed"), EAdSourceInterest::LoseBattle);
    EXPECT_EQ(calls, std::vector<std::string>{"finish"});
    // The frame gives a late report the chance to appear; an interstitial that was not shown must
    // leave none.
    Frames(1);
    EXPECT_TRUE(AdEvents().empty());
}

// A bucket carries its upper bound, which is not part of it: 4 s goes to 5, while 5 s goes to 10.
// A negative time counts as the first bucket, and from 50 s on there is one open bucket at the
// largest int.
TEST_F(AdsManagerPexoraTest, ReadyTimesGoIntoFiveSecondBuckets)
{
    const struct
    {
        int Elapsed;
        int Bucket;
    } cases[] = {{-1, 5}, {0, 5}, {4, 5}, {5, 10}, {49, 50}, {50, std::numeric_limits<int32_t>::max()}};
    for (const auto& c : cases)
        EXPECT_EQ(CAdsManagerPexora::ReadyBucket(c.Elapsed), c.Bucket) << c.Elapsed;
}

TEST_F(AdsManagerPexoraTest, TheNetworksReadyReportsAreSentAsBuckets)
{
    Start();
    Frames(1);
    // Null callbacks are accepted, since this test looks at the reports alone.
    manager->TryPlayAd(nullptr, nullptr, EAdSourceRewarded::BuyUnit);
    Frames(1);
    std::vector<std::string> ready;
    // AdEvents leaves the ready reports out, so they are picked here from the raw events. The
    // first report of the run has its own name and the one after the played ad has the plain name;
    // both took under 5 s and land in bucket 5.
    for (const PexoraTest::CRecordingAnalyticsService::SEvent& event : analytics.Events)
        if (event.Name.find("Ready") != std::string::npos)
            ready.push_back(event.Name + " " + event.Text("Info"));
    EXPECT_EQ(ready, (std::vector<std::string>{"ReadyFirstRewardedAd 5", "ReadyRewardedAd 5"}));
}

// Defeats from level 6 on, by the two remote switches; a fresh rule (a new run) per case.
TEST_F(AdsManagerPexoraTest, DefeatInterstitialsFollowTheLevelAndTheRemoteSwitches)
{
    Start();
    for (const int level : {5, 6})
        for (const int interestAd : {0, 1})
            for (const int interestAb : {0, 1, 2, 3})
            {
                remote[ERemoteConfigKey::InterestAd] = interestAd;
                remote[ERemoteConfigKey::InterestAB] = interestAb;
                analytics.Events.clear();
                // The rule remembers the level of a defeat, and the cases here reuse levels; a
                // rule shared between them could skip an ad because of an earlier case.
                Pexora::CDefeatInterstitial rule;
                rule.OnBattleEnded(*manager, Pexora::EBattleResult::Defeat, level);
                Frames(1);
                // Of the 16 combinations two expect an ad: level 6 with InterestAd 1 and
                // InterestAB 1 or 2.
                const bool expected = level >= 6 && interestAd != 0 && (interestAb == 1 || interestAb == 2);
                EXPECT_EQ(AdEvents(), expected ? std::vector<std::string>{"FinishInterestAd LoseBattle"}
                                               : std::vector<std::string>{})
                    << "level " << level << " InterestAd " << interestAd << " InterestAB " << interestAb;
            }
}

// With InterestAB 1 the defeats on 6, 6, 7, 6 give 3 ads: the second is skipped, but the return to
// 6 counts again, so the rule compares with the last level and not with all earlier ones. With 2,
// the repeated level gives an ad both times. Victory and Draw give none.
TEST_F(AdsManagerPexoraTest, OncePerLevelSkipsARepeatedLevelAndVictories)
{
    Start();
    remote[ERemoteConfigKey::InterestAd] = 1;
    const struct
    {
        int InterestAb;
        std::vector<std::pair<Pexora::EBattleResult, int>> Battles;
        size_t Interstitials;
    } cases[] = {
        {1,
         {{Pexora::EBattleResult::Defeat, 6},
          {Pexora::EBattleResult::Defeat, 6},
          {Pexora::EBattleResult::Defeat, 7},
          {Pexora::EBattleResult::Defeat, 6}},
         3},
        {2, {{Pexora::EBattleResult::Defeat, 6}, {Pexora::EBattleResult::Defeat, 6}}, 2},
        {2, {{Pexora::EBattleResult::Victory, 8}, {Pexora::EBattleResult::Draw, 8}}, 0},
    };
    for (const auto& c : cases)
    {
        remote[ERemoteConfigKey::InterestAB] = c.InterestAb;
        analytics.Events.clear();
        Pexora::CDefeatInterstitial rule;
        for (const auto& [result, level] : c.Battles)
        {
            rule.OnBattleEnded(*manager, result, level);
            // Lets each ad be answered before the next battle asks for one.
            Frames(1);
        }
        EXPECT_EQ(AdEvents().size(), c.Interstitials) << "InterestAB " << c.InterestAb;
    }
}
}  // namespace
