/*
 * Follows the banner from its remote switch through loading, showing, hiding and retrying, against
 * the local ad service. Tests set the switch, call Init and step frames, then compare the banner's
 * state with what the service and the placeholder show. A listener added at construction collects
 * each state change and the thread it came on. The last two tests check sizes: the banner's from
 * width and density, and the placeholder's from the banner.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/common/log_capture.h"
#include "tests/services/ads_test_fixture.h"

namespace
{
using Pexora::CAdsBanner;
using Pexora::EAdsBannerState;
using Pexora::ERemoteConfigKey;
using PexoraTest::CGameAdsTest;

class AdsBannerTest : public CGameAdsTest
{
protected:
    // The base fixture has already initialized the manager, so the banner exists here. Listening
    // begins after Start, so states holds just the changes that the test itself causes.
    AdsBannerTest()
    {
        Start();
        Banner().OnStateChanged.AddListener(VelmoEngine::CAction<EAdsBannerState>::Keyed(
            this,
            [this](EAdsBannerState state)
            {
                states.push_back(state);
                stateThreads.push_back(std::this_thread::get_id());
            }));
    }

    CAdsBanner& Banner() { return manager->Banner(); }
    bool PlaceholderShown() const { return placeholder.ActiveSelf(); }

    std::vector<EAdsBannerState> states;
    std::vector<std::thread::id> stateThreads;
};

TEST_F(AdsBannerTest, WithTheRemoteSwitchOffTheBannerIsNeverLoaded)
{
    // No remote value is set, and the fixture reads a missing key as 0, so Init leaves the banner
    // at None. Clearing the no-ads state does not start a load either.
    Banner().Init();
    manager->SetNoAdsState(false);
    Frames(5);
    EXPECT_EQ(Banner().State(), EAdsBannerState::None);
    EXPECT_EQ(sdk.BannerLoadRequests(), 0);
    EXPECT_FALSE(PlaceholderShown());
}

TEST_F(AdsBannerTest, TheBannerLoadsShowsAndHidesWithNoAds)
{
    remote[ERemoteConfigKey::BannerAd] = 1;
    Banner().Init();
    EXPECT_EQ(Banner().State(), EAdsBannerState::Loading);
    EXPECT_TRUE(Banner().IsActive());
    // The room is kept from the moment loading starts, one frame before the banner itself is
    // shown.
    EXPECT_TRUE(PlaceholderShown());
    Frames(1);
    EXPECT_EQ(Banner().State(), EAdsBannerState::Active);
    EXPECT_TRUE(sdk.IsBannerShown());
    EXPECT_EQ(sdk.BannerPosition(), Platform::EAdSdkBannerPosition::Top);
    EXPECT_EQ(sdk.BannerSize(), Platform::EAdSdkBannerSize::Smart);

    manager->SetNoAdsState(true);
    EXPECT_EQ(Banner().State(), EAdsBannerState::Disabled);
    EXPECT_FALSE(Banner().IsActive());
    EXPECT_FALSE(sdk.IsBannerShown());
    EXPECT_FALSE(PlaceholderShown());
    // Repeating the same no-ads state must not raise another change: the list below ends with a
    // single Disabled.
    manager->SetNoAdsState(true);
    EXPECT_EQ(states, (std::vector<EAdsBannerState>{EAdsBannerState::Loading, EAdsBannerState::Active,
                                                    EAdsBannerState::Disabled}));
}

TEST_F(AdsBannerTest, ABannerHiddenWhileItLoadsStaysHidden)
{
    remote[ERemoteConfigKey::BannerAd] = 1;
    Banner().Init();
    // Comes between the request and its answer. The one request counted below proves that a load
    // was under way, and its answer must not bring the banner back.
    manager->SetNoAdsState(true);
    Frames(2);
    EXPECT_EQ(Banner().State(), EAdsBannerState::Disabled);
    EXPECT_FALSE(sdk.IsBannerShown());
    EXPECT_EQ(sdk.BannerLoadRequests(), 1);
}

TEST_F(AdsBannerTest, AFailedLoadIsAskedAgainAfterAGrowingDelay)
{
    remote[ERemoteConfigKey::BannerAd] = 1;
    sdk.SetBannerLoadFailures(3);
    PexoraTest::CLogCapture log;
    Banner().Init();
    std::vector<int> requestsAfter;
    // Delays of 2, 4 and 8 s: requests at 0, 2, 6 and 14 s.
    for (const double until : {1.0, 3.0, 5.0, 7.0, 13.0, 15.0})
    {
        // The listed times are absolute, so what has already passed is taken off. Each checkpoint
        // lies 1 s from the nearest request, so being a frame early or late cannot change a count:
        // 1 at 1 s, 2 at 3 and 5 s, 3 at 7 and 13 s, 4 at 15 s.
        Run(until - world.Clock().UnscaledTime());
        requestsAfter.push_back(sdk.BannerLoadRequests());
    }
    EXPECT_EQ(requestsAfter, (std::vector<int>{1, 2, 2, 3, 3, 4}));
    EXPECT_EQ(log.Count("Ads Banner - Load Failed"), 3u);
    EXPECT_EQ(Banner().State(), EAdsBannerState::Active);
    EXPECT_TRUE(sdk.IsBannerShown());
}

TEST_F(AdsBannerTest, TheNetworksBannerAnswersChangeTheBannerOnTheMainThreadOnly)
{
    remote[ERemoteConfigKey::BannerAd] = 1;
    sdk.SetAnswerMode(Platform::EAdSdkAnswerMode::Worker);
    Banner().Init();
    // The answer comes from a real thread, so the loop gives it wall-clock time as well as frames.
    // The bound of 10,000 rounds makes a lost answer fail the test instead of hanging it.
    for (int frame = 0; frame < 10'000 && Banner().State() != EAdsBannerState::Active; ++frame)
    {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Banner().State(), EAdsBannerState::Active);
    for (const std::thread::id thread : stateThreads)
        EXPECT_EQ(thread, std::this_thread::get_id());
}

// The sizes fit a height of 50 or 90 times dpi / 160. 1080 px at 480 dpi is 360 units wide, giving
// 50 x 3 = 150; 1440 px at 240 dpi is 960 units wide, giving 90 x 1.5 = 135. 720 units still gets
// the low banner, so the change lies above 720 and no higher than 960.
TEST(AdsBannerSizeTest, TheBannerIsTallOnlyOnWideScreens)
{
    const struct
    {
        int WidthPx;
        float Dpi;
        float Size;
    } cases[] = {{1080, 480.0f, 150.0f},
                 {2400, 160.0f, 90.0f},
                 {720, 160.0f, 50.0f},
                 {1440, 240.0f, 135.0f},
                 {1080, 240.0f, 75.0f}};
    Platform::CWorld world;
    Pexora::CAdsManagerPexora* manager = world.CreateObject("Ads").AddComponent<Pexora::CAdsManagerPexora>();
    for (const auto& c : cases)
    {
        Platform::CGraphicsSettings::Get().SetScreenSize({c.WidthPx, 1920});
        Platform::CDevice::Get().SetScreenDpi(c.Dpi);
        EXPECT_FLOAT_EQ(manager->Banner().Size(), c.Size) << c.WidthPx << " px at " << c.Dpi << " dpi";
    }
    // This test runs without the fixture, whose destructor would otherwise reset these
    // process-wide settings.
    Platform::CGraphicsSettings::Get().Reset();
    Platform::CDevice::Get().Reset();
}

class AdsBannerGraphicsTest : public CGameAdsTest
{
protected:
    AdsBannerGraphicsTest()
    {
        Platform::CGraphicsSettings::Get().SetScreenSize({1080, 1920});
        Platform::CDevice::Get().SetScreenDpi(480.0f);
        // Both values differ from the result, so the test can tell that Init replaces the height
        // of 10 and leaves the width of 400 alone.
        content->SetSize({400.0f, 10.0f});
    }
};

TEST_F(AdsBannerGraphicsTest, ThePlaceholderKeepsRoomForTheBannerScaledToTheScreen)
{
    graphics->Init(*manager);
    // 2100 / 1920 x 150 x 2 + 250, not the 550 of a whole-number division.
    EXPECT_FLOAT_EQ(content->Size().y, 578.125f);
    EXPECT_FLOAT_EQ(content->Size().x, 400.0f);
    EXPECT_FALSE(placeholder.ActiveSelf());
}
}  // namespace
