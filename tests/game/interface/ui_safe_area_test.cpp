/*
 * Checks that a safe area fits its anchors to the device's safe rectangle and gives up room at the
 * top while a banner shows. The test sets the screen's safe rectangle and a fake banner, makes an
 * area under a new canvas, and compares the rectangle it reports and the anchors it writes. The
 * banner source is a static pointer shared by all areas, so the fixture sets it before each test
 * and clears it after.
 */
#include "game/interface/ui_safe_area.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/interface/ui_banner_area.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/ui/ui_harness.h"

namespace PexoraTest
{
namespace
{
using Pexora::CUiSafeArea;

// Height and visibility are set separately, so a test can give a hidden banner a height and show
// that it takes no room.
class CFakeBannerArea final : public Pexora::IUiBannerArea
{
public:
    bool IsBannerShown() const override { return shown; }
    float BannerHeight() const override { return height; }

    bool shown = false;
    float height = 0.0f;
};

// A full-screen safe area on a 540 x 960 window (canvas scale 0.5), with a banner the test sets.
class UiSafeAreaTest : public ::testing::Test
{
protected:
    static constexpr glm::vec2 kScreen{540.0f, 960.0f};
    static constexpr float kScale = 0.5f;

    void SetUp() override { CUiSafeArea::SetBannerArea(&banner); }
    // The static pointer refers to a member of this fixture and would dangle once the test is
    // over.
    void TearDown() override { CUiSafeArea::SetBannerArea(nullptr); }

    CUiSafeArea& Make()
    {
        Platform::CCanvas& canvas = harness.MakeCanvas();
        Platform::CObject& object = harness.world.CreateObject("SafeArea", &canvas.Object());
        Platform::CRectTransform::Of(object).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        // Offsets a node may come with; the area replaces them.
        Platform::CRectTransform::Of(object).SetSizeDelta({100.0f, 100.0f});
        // The frame runs before the area is added and none follows, so callers see what the area
        // worked out on being added. Screen and banner must therefore be set before Make.
        harness.Frame();
        return *object.AddComponent<CUiSafeArea>();
    }
    static Platform::SRect Anchors(const CUiSafeArea& area)
    {
        const auto& rect = Platform::CRectTransform::Of(const_cast<Platform::CObject&>(area.Object()));
        return {rect.AnchorMin(), rect.AnchorMax()};
    }

    CUiHarness harness;
    CFakeBannerArea banner;
};

TEST_F(UiSafeAreaTest, KeepsInsideTheDeviceSafeAreaAndBelowTheBannerWhileItShows)
{
    constexpr float kBanner = 100.0f;
    // The banner's height is already in screen points, but the margin is in canvas units and needs
    // the canvas scale of 0.5.
    const float room = kBanner + CUiSafeArea::kBannerMargin * kScale;
    const Platform::SRect notch{{0.0f, 30.0f}, {540.0f, 900.0f}};
    struct SCase
    {
        const char* Name;
        std::optional<Platform::SRect> Device;
        bool BannerShown;
        Platform::SRect Expected;  // [Units: screen points]
    };
    // The banner's room comes off the top of the device's safe rectangle, not off the screen: with
    // the notch it is taken from 900, not from 960.
    const SCase cases[] = {
        {"whole screen, no banner", std::nullopt, false, {{0.0f, 0.0f}, kScreen}},
        {"whole screen, banner", std::nullopt, true, {{0.0f, 0.0f}, {540.0f, 960.0f - room}}},
        {"notch, no banner", notch, false, notch},
        {"notch, banner", notch, true, {notch.Min, {540.0f, 900.0f - room}}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Platform::CUiSystem::Current()->Screen().SetSafeArea(c.Device);
        banner.shown = c.BannerShown;
        banner.height = kBanner;
        const CUiSafeArea& area = Make();
        EXPECT_EQ(area.ActiveArea(), c.Expected);
        const Platform::SRect anchors = Anchors(area);
        // Anchors are fractions of the screen: the notch without a banner gives 30 / 960 = 0.03125
        // at the bottom and 900 / 960 = 0.9375 at the top.
        EXPECT_NEAR(anchors.Min.y, c.Expected.Min.y / kScreen.y, 1e-5f);
        EXPECT_NEAR(anchors.Max.y, c.Expected.Max.y / kScreen.y, 1e-5f);
        EXPECT_NEAR(anchors.Max.x, c.Expected.Max.x / kScreen.x, 1e-5f);
        // With stretched anchors a size delta is added to the rectangle, so the 100 set in Make
        // would push it past the area.
        EXPECT_EQ(Platform::CRectTransform::Of(const_cast<Platform::CObject&>(area.Object())).SizeDelta(),
                  glm::vec2(0.0f));
    }
}

TEST_F(UiSafeAreaTest, FollowsTheBannerWithinThirtyFrames)
{
    CUiSafeArea& area = Make();
    EXPECT_EQ(area.ActiveArea().Max.y, kScreen.y);
    banner.shown = true;
    banner.height = 80.0f;
    // A change of banner need not show at once, only after kRefreshFrames frames, so the test
    // waits that long both times.
    harness.Frame(static_cast<int>(CUiSafeArea::kRefreshFrames));
    EXPECT_FLOAT_EQ(area.ActiveArea().Max.y, kScreen.y - 80.0f - CUiSafeArea::kBannerMargin * kScale);
    banner.shown = false;
    harness.Frame(static_cast<int>(CUiSafeArea::kRefreshFrames));
    EXPECT_EQ(area.ActiveArea().Max.y, kScreen.y) << "the room goes with the banner";
}
}  // namespace
}  // namespace PexoraTest
