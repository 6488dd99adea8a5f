/*
 * These tests run the ad overlay in a UI harness, with the ad service in the mode that plays ads
 * on frame time. A test gives an order to the service, such as a show, a close or a banner load,
 * then steps a frame, because the overlay picks up the service's new state there. What the player
 * would see is read back from the overlay, from raycasts and from click counts, while a listener
 * records the service's answers in order. The service belongs to the harness's world, so the
 * harness has to exist before the service is fetched and the overlay is built on it.
 */
#include "platform/ads/ad_overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/ui/clickable.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/common/allocation_counter.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using Platform::CAdOverlay;
using Platform::CAdSdk;
using Platform::EAdSdkAd;
using Platform::EAdSdkBannerPosition;

constexpr int kInterfaceLayer = 5;
constexpr double kAdSeconds = 3.0;

class CAnswers final : public Platform::IAdSdkListener
{
public:
    void OnRewardedVideoRewarded() override { calls.push_back("rewarded"); }
    void OnRewardedVideoClosed() override { calls.push_back("closed"); }
    void OnInterstitialClosed() override { calls.push_back("interstitial closed"); }

    std::vector<std::string> calls;
};

// The overlay over the world's ad service, which plays each ad for kAdSeconds of frame time.
class AdOverlayTest : public ::testing::Test
{
protected:
    AdOverlayTest()
    {
        sdk->SetAnswerMode(Platform::EAdSdkAnswerMode::Player);
        sdk->SetAdSeconds(kAdSeconds);
        sdk->Init("0a1b2c3d4");
        // The service starts with no interstitial ready, so without this load the interstitial
        // case would get a failed show and no ad.
        sdk->LoadInterstitial();
        sdk->AddListener(answers);
        harness.Frame();
    }
    // The service is given the listener by reference, so it is taken off here, before the members
    // are destroyed.
    ~AdOverlayTest() override { sdk->RemoveListener(answers); }

    // The centre of a rectangle. [Units: screen points, origin at the lower left]
    static glm::vec2 ScreenCentre(const Platform::CRectTransform& rect)
    {
        // The w of 1 makes this a point, so the translation in the matrix counts; with 0 the
        // result would ignore where the element lies.
        return glm::vec2(rect.LocalToScreen() * glm::vec4(rect.Rect().Center(), 0.0f, 1.0f));
    }

    // Members are built in this order: the harness brings the world, the service is looked up as
    // the current one, and the overlay needs both.
    PexoraTest::CUiHarness harness;
    std::shared_ptr<CAdSdk> sdk = CAdSdk::CurrentShared();
    CAdOverlay& overlay = CAdOverlay::Create(harness.world.CreateObject("AdsManager"), sdk, kInterfaceLayer);
    CAnswers answers;
};

TEST_F(AdOverlayTest, ShowsTheAdWithItsKindAndWholeSecondsLeftUntilItEnds)
{
    const struct
    {
        EAdSdkAd Ad;
        const char* Title;
        std::vector<std::string> Answers;
    } cases[] = {
        {EAdSdkAd::RewardedVideo, CAdOverlay::kRewardedTitle, {"rewarded", "closed"}},
        {EAdSdkAd::Interstitial, CAdOverlay::kInterstitialTitle, {"interstitial closed"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Title);
        answers.calls.clear();
        EXPECT_FALSE(overlay.IsAdShown());
        c.Ad == EAdSdkAd::Interstitial ? sdk->ShowInterstitial() : sdk->ShowRewardedVideo();
        std::vector<std::string> countdown;
        // The frame limit keeps an ad that never ends from hanging the test; the checks after the
        // loop then fail instead.
        for (int frame = 0; frame < 400 && sdk->ShowingAd() != EAdSdkAd::None; ++frame)
        {
            harness.Frame();
            // Checked before the texts are read, so the frame in which the ad ends adds no entry
            // to the countdown.
            if (!overlay.IsAdShown())
                break;
            EXPECT_EQ(overlay.Title().Text(), c.Title);
            // Keeps a text only when it differs from the last one, so many frames at "3 s" give
            // one entry. The seconds are rounded up: with 2.9 left the text is still "3 s", and "0
            // s" is not expected at all.
            if (countdown.empty() || countdown.back() != overlay.Countdown().Text())
                countdown.push_back(overlay.Countdown().Text());
        }
        EXPECT_EQ(countdown, (std::vector<std::string>{"3 s", "2 s", "1 s"}));
        EXPECT_EQ(sdk->ShowingAd(), EAdSdkAd::None);
        EXPECT_FALSE(overlay.IsAdShown()) << "gone in the frame the ad ended";
        EXPECT_EQ(answers.calls, c.Answers);
        // A show uses up the loaded interstitial, so a new one is loaded to leave the service as
        // the constructor did.
        sdk->LoadInterstitial();
    }
}

TEST_F(AdOverlayTest, CloseButtonEndsTheAdUnwatched)
{
    sdk->ShowRewardedVideo();
    harness.Frame();
    ASSERT_TRUE(overlay.IsAdShown());

    // No frame is stepped after the tap, so the tap itself has to carry the press through to the
    // service and hide the overlay. The lone "closed" shows that no reward was given.
    harness.Tap(ScreenCentre(*overlay.CloseButton().RectTransform()));

    EXPECT_EQ(sdk->ShowingAd(), EAdSdkAd::None);
    EXPECT_FALSE(overlay.IsAdShown());
    EXPECT_EQ(answers.calls, std::vector<std::string>{"closed"});
}

TEST_F(AdOverlayTest, TakesEveryPressWhileAnAdPlays)
{
    Platform::CCanvas& game = harness.MakeCanvas("Game", 100);
    auto& below = harness.MakeElement<Platform::CImage>("Board", game.Object(), {1080.0f, 1920.0f});
    int clicks = 0;
    below.Object().AddComponent<Platform::CClickable>()->OnClick().AddListener([&clicks] { ++clicks; });
    // The centre of the screen: the banner test has it 540 wide and 960 high, and half of that is
    // 270 and 480.
    const glm::vec2 middle{270.0f, 480.0f};
    sdk->ShowRewardedVideo();
    harness.Frame();

    harness.Tap(middle);
    std::vector<Platform::SRaycastResult> hits;
    harness.ui.RaycastAll(middle, hits);
    EXPECT_EQ(clicks, 0);
    // An assert, since front() on an empty vector is undefined and the test must stop here.
    ASSERT_FALSE(hits.empty());
    // The first hit is the element that gets the press, so the overlay's screen has to come before
    // the board in the list.
    EXPECT_EQ(hits.front().Object->Name(), "AdScreen");
    EXPECT_EQ(hits.front().Object->Layer(), kInterfaceLayer);

    sdk->Close();
    // The overlay leaves the screen in a frame, so one has to pass between the close and the next
    // tap.
    harness.Frame();
    harness.Tap(middle);
    EXPECT_EQ(clicks, 1) << "the game hears the pointer once the ad is gone";
}

TEST_F(AdOverlayTest, TheProcessingScreenTakesEveryPressWhileItsOwnerShowsIt)
{
    Platform::CCanvas& game = harness.MakeCanvas("Game", 100);
    auto& below = harness.MakeElement<Platform::CImage>("Board", game.Object(), {1080.0f, 1920.0f});
    int clicks = 0;
    below.Object().AddComponent<Platform::CClickable>()->OnClick().AddListener([&clicks] { ++clicks; });
    const glm::vec2 middle{270.0f, 480.0f};
    EXPECT_FALSE(overlay.ProcessingScreen().ActiveSelf());

    // No ad is involved here: the screen follows its active flag alone, and it has to block the
    // board just as an ad does.
    overlay.ProcessingScreen().SetActive(true);
    harness.Frame();
    harness.Tap(middle);
    std::vector<Platform::SRaycastResult> hits;
    harness.ui.RaycastAll(middle, hits);
    EXPECT_EQ(clicks, 0);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().Object->Name(), "Processing");

    overlay.ProcessingScreen().SetActive(false);
    harness.Frame();
    harness.Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(AdOverlayTest, APlayingAdAllocatesNothingBetweenItsSeconds)
{
    // Long enough that the 5 warm-up frames and the 30 counted ones all fall within the first
    // second, where the countdown text has no reason to change.
    sdk->SetAdSeconds(30.0);
    sdk->ShowRewardedVideo();
    for (int frame = 0; frame < 5; ++frame)
    {
        harness.Move({100.0f, 100.0f});  // the window's input buffer warms up too
        harness.Frame();
    }
    ASSERT_EQ(overlay.Countdown().Text(), "30 s");
    // Counting starts after the warm-up and after the assert, so what they allocate is left out.
    const PexoraTest::CAllocationCounter counter;
    for (int frame = 0; frame < 30; ++frame)
    {
        harness.Move({100.0f, 100.0f});
        harness.Frame();
    }
    EXPECT_EQ(counter.Count(), 0u);
    // Proves that no second boundary was crossed, as a new text could have allocated.
    EXPECT_EQ(overlay.Countdown().Text(), "30 s");
}

TEST_F(AdOverlayTest, BannerStripLiesAtItsEdgeWhileShown)
{
    const float height = Platform::SmartBannerHeight(Platform::CDevice::Get().ScreenDpi(), 540.0f);
    // Top has to come first: the check that nothing shows before loading holds just for the first
    // banner, and the second pass starts with one already loaded.
    for (const EAdSdkBannerPosition position : {EAdSdkBannerPosition::Top, EAdSdkBannerPosition::Bottom})
    {
        SCOPED_TRACE(static_cast<int>(position));
        sdk->LoadBanner(Platform::EAdSdkBannerSize::Smart, position);
        sdk->DisplayBanner();
        harness.Frame();
        if (position == EAdSdkBannerPosition::Top)
        {
            EXPECT_FALSE(overlay.IsBannerShown()) << "not before it first loaded";
        }
        for (int frame = 0; frame < 600 && !sdk->IsBannerShown(); ++frame)
            harness.Frame();
        // The wait ends on the service's state, and the overlay needs one more frame to follow it.
        harness.Frame();
        ASSERT_TRUE(overlay.IsBannerShown());

        const Platform::CRectTransform& rect = overlay.BannerRect();
        const glm::vec4 lowerLeft = rect.LocalToScreen() * glm::vec4(rect.Rect().Min, 0.0f, 1.0f);
        const glm::vec4 upperRight = rect.LocalToScreen() * glm::vec4(rect.Rect().Max, 0.0f, 1.0f);
        EXPECT_NEAR(upperRight.y - lowerLeft.y, height, 0.01f);
        EXPECT_NEAR(upperRight.x - lowerLeft.x, 540.0f, 0.01f);
        // The origin is at the lower left, so a top banner is checked by its upper edge at 960 and
        // a bottom one by its lower edge at 0.
        EXPECT_NEAR(position == EAdSdkBannerPosition::Top ? upperRight.y : lowerLeft.y,
                    position == EAdSdkBannerPosition::Top ? 960.0f : 0.0f, 0.01f);

        sdk->HideBanner();
        harness.Frame();
        EXPECT_FALSE(overlay.IsBannerShown());
    }
}
}  // namespace
