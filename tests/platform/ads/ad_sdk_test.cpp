/*
 * These tests drive the ad service by itself and compare the exact order of the events it sends to
 * a recording listener. The service is the current world's, and it moves on when that world is
 * stepped. Three answer modes are covered: Player answers as frames pass, Instant answers inside
 * the call, and Worker answers from another thread. A test picks a mode, starts the service,
 * usually clears the events of the start, then acts and compares.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/ad_sdk.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"

namespace
{
using Platform::CAdSdk;
using Platform::EAdSdkAd;
using Platform::EAdSdkAnswerMode;

constexpr const char* kKey = "3f9a1c07e";
constexpr double kAdSeconds = 4.0;
// An ad of 4 seconds lasts 8 of these frames. Halves are exact in binary, so the remaining time
// has no rounding error.
constexpr double kFrameSeconds = 0.5;

// Keeps every event with the thread it came on; waits for the worker's ones.
class CRecordingListener final : public Platform::IAdSdkListener
{
public:
    std::vector<std::string> Events() const
    {
        // Returns a copy made under the lock, since a worker may add events while the test
        // compares.
        const std::lock_guard lock(m_mutex);
        return m_events;
    }
    std::vector<std::thread::id> Threads() const
    {
        const std::lock_guard lock(m_mutex);
        return m_threads;
    }
    void Clear()
    {
        // Both lists are emptied under one lock, so an event and its thread keep the same index.
        const std::lock_guard lock(m_mutex);
        m_events.clear();
        m_threads.clear();
    }
    // Generous: only a hung worker gets near it.
    bool WaitFor(const std::string& event)
    {
        // Returns at once if the event is already in the list, so old events have to be cleared
        // before waiting for a new one of the same name. The whole text must match: "unavailable"
        // does not satisfy a wait for "available".
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(
            lock, std::chrono::seconds(10),
            [&] { return std::find(m_events.begin(), m_events.end(), event) != m_events.end(); });
    }

    void OnRewardedVideoAvailabilityChanged(bool available) override
    {
        Record(available ? "available" : "unavailable");
    }
    void OnRewardedVideoRewarded() override { Record("rewarded"); }
    void OnRewardedVideoClosed() override { Record("closed"); }
    void OnRewardedVideoShowFailed() override { Record("show failed"); }
    void OnInterstitialShowFailed() override { Record("interstitial show failed"); }
    void OnInterstitialClosed() override { Record("interstitial closed"); }
    void OnImpressionData(const Platform::SAdImpressionData& data) override
    {
        Record("impression " + data.AdUnit);
    }
    void OnBannerLoaded() override { Record("banner loaded"); }
    void OnBannerLoadFailed() override { Record("banner failed"); }

private:
    void Record(std::string event)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_events.push_back(std::move(event));
            m_threads.push_back(std::this_thread::get_id());
        }
        // Notified after the lock is released, so the woken thread does not have to wait for it
        // again.
        m_changed.notify_all();
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_events;
    std::vector<std::thread::id> m_threads;
};

class AdSdkTest : public ::testing::Test
{
protected:
    AdSdkTest()
    {
        sdk.SetAdSeconds(kAdSeconds);
        sdk.AddListener(listener);
    }
    // The listener is a member and is destroyed after this body, so the service has to let go of
    // it here.
    ~AdSdkTest() override { sdk.RemoveListener(listener); }

    // The mode is set before Init because Init already announces availability in that mode. The
    // assert leaves just this helper, so a test goes on even when Init fails.
    void Start(EAdSdkAnswerMode mode)
    {
        sdk.SetAnswerMode(mode);
        ASSERT_TRUE(sdk.Init(kKey));
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Step(kFrameSeconds);
    }

    // Has to come before the service, which is looked up through the current world.
    Platform::CWorld world;
    CAdSdk& sdk = CAdSdk::Current();
    CRecordingListener listener;
};

TEST_F(AdSdkTest, EachWorldHasItsOwnService)
{
    EXPECT_EQ(&CAdSdk::Current(), &sdk);
    // Other tests start their service, so finding this one not started shows that nothing carries
    // over from their worlds.
    EXPECT_FALSE(sdk.IsInitialized());
}

TEST_F(AdSdkTest, AWrongKeyServesNoAds)
{
    PexoraTest::CLogCapture log;
    EXPECT_FALSE(sdk.Init("3F9A1C07E"));
    EXPECT_EQ(log.Lines(Platform::ELogLevel::Error).size(), 1u);
    // The error must report the refusal without writing the key itself to the log.
    EXPECT_FALSE(log.Contains("3F9A1C07E"));
    EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
    // Without a successful Init a load does nothing, and a show still answers, with a failure, so
    // a caller is not left waiting.
    sdk.LoadInterstitial();
    EXPECT_FALSE(sdk.IsInterstitialReady());
    sdk.ShowRewardedVideo();
    EXPECT_EQ(listener.Events(), std::vector<std::string>{"show failed"});
}

TEST_F(AdSdkTest, ARewardedVideoPlaysToItsEndOnTheFrames)
{
    Start(EAdSdkAnswerMode::Player);
    EXPECT_TRUE(sdk.IsRewardedVideoAvailable());
    listener.Clear();

    sdk.ShowRewardedVideo();
    EXPECT_EQ(sdk.ShowingAd(), EAdSdkAd::RewardedVideo);
    EXPECT_DOUBLE_EQ(sdk.RemainingSeconds(), kAdSeconds);
    EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
    Frames(2);
    // Two frames take 1 second, so 3 of the 4 are left.
    EXPECT_DOUBLE_EQ(sdk.RemainingSeconds(), kAdSeconds - 2 * kFrameSeconds);
    EXPECT_EQ(listener.Events(), (std::vector<std::string>{"unavailable", "impression rewarded_video"}));

    // Eight more frames make 5 seconds in all, past the end of the ad. The reward comes before the
    // close, and the next video is available after both.
    Frames(static_cast<int>(kAdSeconds / kFrameSeconds));
    EXPECT_EQ(sdk.ShowingAd(), EAdSdkAd::None);
    EXPECT_EQ(listener.Events(), (std::vector<std::string>{"unavailable", "impression rewarded_video",
                                                           "rewarded", "closed", "available"}));
    EXPECT_TRUE(sdk.IsRewardedVideoAvailable());
}

TEST_F(AdSdkTest, ClosingARewardedVideoEarlyGivesNoReward)
{
    Start(EAdSdkAnswerMode::Player);
    sdk.ShowRewardedVideo();
    Frames(1);
    // Drops the events of the start and the show, leaving those that closing causes.
    listener.Clear();
    sdk.Close();
    // The second close finds no ad and must not send another "closed".
    sdk.Close();
    // Runs for the full length of the ad, to show that no reward arrives late.
    Frames(static_cast<int>(kAdSeconds / kFrameSeconds));
    EXPECT_EQ(listener.Events(), (std::vector<std::string>{"closed", "available"}));
}

TEST_F(AdSdkTest, AnInterstitialIsReadyOnceLoadedAndShowsOnce)
{
    Start(EAdSdkAnswerMode::Player);
    EXPECT_FALSE(sdk.IsInterstitialReady());
    sdk.LoadInterstitial();
    EXPECT_TRUE(sdk.IsInterstitialReady());
    listener.Clear();

    sdk.ShowInterstitial();
    EXPECT_EQ(sdk.ShowingAd(), EAdSdkAd::Interstitial);
    EXPECT_FALSE(sdk.IsInterstitialReady());
    sdk.ShowInterstitial();  // one at a time
    // Eight frames are exactly 4 seconds, so the ad has to end in the frame that brings the time
    // to zero. The refused second show must not disturb the first, whose close still comes.
    Frames(static_cast<int>(kAdSeconds / kFrameSeconds));
    EXPECT_EQ(listener.Events(),
              (std::vector<std::string>{"impression interstitial", "interstitial show failed",
                                        "interstitial closed"}));
}

TEST_F(AdSdkTest, InstantModeAnswersDuringTheShow)
{
    Start(EAdSdkAnswerMode::Instant);
    EXPECT_EQ(listener.Events(), std::vector<std::string>{"available"});
    listener.Clear();
    sdk.ShowRewardedVideo();
    // No frame was stepped: all five events came before the show returned.
    EXPECT_EQ(listener.Events(), (std::vector<std::string>{"unavailable", "impression rewarded_video",
                                                           "rewarded", "closed", "available"}));
    EXPECT_EQ(sdk.ShowingAd(), EAdSdkAd::None);
}

TEST_F(AdSdkTest, WorkerModeAnswersFromAnotherThreadLater)
{
    Start(EAdSdkAnswerMode::Worker);
    ASSERT_TRUE(listener.WaitFor("available"));
    // Without this, the wait below would be met by the "available" from the start.
    listener.Clear();
    sdk.ShowRewardedVideo();
    EXPECT_EQ(sdk.ShowingAd(), EAdSdkAd::RewardedVideo);
    // This is the last event of a show, so once it is in, the list is complete and the service has
    // no ad showing.
    ASSERT_TRUE(listener.WaitFor("available"));
    EXPECT_EQ(listener.Events(), (std::vector<std::string>{"unavailable", "impression rewarded_video",
                                                           "rewarded", "closed", "available"}));
    for (const std::thread::id thread : listener.Threads())
        EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_EQ(sdk.ShowingAd(), EAdSdkAd::None);
}

TEST_F(AdSdkTest, ShowFaultsFailOrNeverAnswer)
{
    Start(EAdSdkAnswerMode::Instant);
    listener.Clear();
    sdk.SetShowFault(Platform::EAdSdkShowFault::Fail);
    sdk.ShowRewardedVideo();
    // A failed show sends neither an impression nor a change of availability.
    EXPECT_EQ(listener.Events(), std::vector<std::string>{"show failed"});

    listener.Clear();
    sdk.SetShowFault(Platform::EAdSdkShowFault::NoAnswer);
    sdk.ShowRewardedVideo();
    // Twenty frames are 10 seconds, well past the 4 of an ad, so an answer that was merely late
    // would be seen.
    Frames(20);
    EXPECT_TRUE(listener.Events().empty());
    EXPECT_EQ(sdk.ShowingAd(), EAdSdkAd::None);
}

TEST_F(AdSdkTest, TheBannerLoadsAfterItsLoadTimeAndFailuresCanBeArranged)
{
    Start(EAdSdkAnswerMode::Player);
    listener.Clear();
    // Just the next load fails: the first one below reports a failure and the second succeeds.
    sdk.SetBannerLoadFailures(1);
    sdk.LoadBanner(Platform::EAdSdkBannerSize::Smart, Platform::EAdSdkBannerPosition::Top);
    Frames(4);
    sdk.LoadBanner(Platform::EAdSdkBannerSize::Smart, Platform::EAdSdkBannerPosition::Top);
    // Asked for while the banner is still loading; the service remembers it and shows the banner
    // once loaded, with no second call.
    sdk.DisplayBanner();
    EXPECT_FALSE(sdk.IsBannerShown());
    Frames(4);
    EXPECT_EQ(listener.Events(), (std::vector<std::string>{"banner failed", "banner loaded"}));
    EXPECT_TRUE(sdk.IsBannerShown());
    EXPECT_EQ(sdk.BannerPosition(), Platform::EAdSdkBannerPosition::Top);
    // The failed load counts as well.
    EXPECT_EQ(sdk.BannerLoadRequests(), 2);
    sdk.HideBanner();
    EXPECT_FALSE(sdk.IsBannerShown());
}

TEST_F(AdSdkTest, ConsentAndMetaDataAreKeptAsGiven)
{
    // Consent has three states, and "not asked" must differ from "refused". An empty optional does
    // not equal false, so the comparison below also proves that a value was stored.
    EXPECT_FALSE(sdk.Consent().has_value());
    sdk.SetConsent(false);
    sdk.SetMetaData("do_not_sell", "false");
    EXPECT_EQ(sdk.Consent(), false);
    EXPECT_EQ(sdk.MetaData("do_not_sell"), "false");
    EXPECT_FALSE(sdk.MetaData("other").has_value());
}
}  // namespace
