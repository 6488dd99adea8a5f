/*
 * Checks what a pointer at a screen point hits, and how masks and groups change what is drawn.
 * HitsAt asks the UI for its hits and reduces them to object names, front to back, so that a
 * comparison covers order as well as content. Hits are read without running a frame first, while
 * tests that look at the draw list run one to fill it. On this screen 1080 x 1920 canvas units
 * cover 540 x 960 points, so sizes in units are halved to get points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/raycast_filter.h"
#include "platform/ui/rect_mask_2d.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using PexoraTest::CUiHarness;
using Platform::CImage;

// Lets the pointer through a hole at the screen centre.
class CHoleFilter final : public Platform::CComponent, public Platform::IRaycastFilter
{
public:
    // Takes a point on the screen, not on the canvas. Points up to and including 20 from the
    // centre are rejected; those farther away are accepted.
    bool IsRaycastLocationValid(glm::vec2 point) const override
    {
        return glm::length(point - kCentre) > 20.0f;
    }
    static constexpr glm::vec2 kCentre{270.0f, 480.0f};
};

class RaycastTest : public ::testing::Test
{
protected:
    // Returns an empty list when nothing is hit. Names stand in for objects, so they must differ
    // within a test for the result to be clear.
    std::vector<std::string> HitsAt(glm::vec2 point)
    {
        std::vector<Platform::SRaycastResult> hits;
        harness.ui.RaycastAll(point, hits);
        std::vector<std::string> names;
        for (const auto& hit : hits)
            names.push_back(hit.Object->Name());
        return names;
    }
    using Names = std::vector<std::string>;

    CUiHarness harness;
    static constexpr glm::vec2 kCentre{270.0f, 480.0f};
};

TEST_F(RaycastTest, ListsEveryGraphicUnderThePointTopMostFirst)
{
    Platform::CCanvas& low = harness.MakeCanvas("Low", 0);
    // The canvases are created in another order than they sort, so creation order alone could not
    // give the expected result.
    Platform::CCanvas& high = harness.MakeCanvas("High", 5);
    Platform::CCanvas& middle = harness.MakeCanvas("Middle", 1);
    harness.MakeElement<CImage>("LowBack", low.Object(), {400.0f, 400.0f});
    CImage& lowFront = harness.MakeElement<CImage>("LowFront", low.Object(), {400.0f, 400.0f});
    harness.MakeElement<CImage>("LowFrontChild", lowFront.Object(), {100.0f, 100.0f});
    harness.MakeElement<CImage>("MiddleImage", middle.Object(), {400.0f, 400.0f});
    harness.MakeElement<CImage>("HighImage", high.Object(), {400.0f, 400.0f}, {500.0f, 0.0f});

    // Canvases go by sort order first. Within one, a later sibling comes before an earlier one and
    // a child before its parent.
    EXPECT_EQ(HitsAt(kCentre), (Names{"MiddleImage", "LowFrontChild", "LowFront", "LowBack"}));
    // An offset of 500 units is 250 points, so this image spans 420 to 620 across, while the
    // others end at 370.
    EXPECT_EQ(HitsAt(kCentre + glm::vec2(250.0f, 0.0f)), (Names{"HighImage"}));
    EXPECT_TRUE(HitsAt({5.0f, 5.0f}).empty());

    high.SetSortOrder(-1);
    // Takes its image out of the hits although the object itself stays active.
    middle.SetEnabled(false);
    EXPECT_EQ(HitsAt(kCentre), (Names{"LowFrontChild", "LowFront", "LowBack"}));
}

TEST_F(RaycastTest, SkipsWhatIsHiddenOffOrLetThrough)
{
    Platform::CCanvas& canvas = harness.MakeCanvas();
    CImage& back = harness.MakeElement<CImage>("Back", canvas.Object(), {400.0f, 400.0f});
    CImage& decoration = harness.MakeElement<CImage>("Decoration", canvas.Object(), {400.0f, 400.0f});
    // Still drawn in front of the back image, but the pointer must not stop at it.
    decoration.SetRaycastTarget(false);
    CImage& inactive = harness.MakeElement<CImage>("Inactive", canvas.Object(), {400.0f, 400.0f});
    inactive.Object().SetActive(false);
    CImage& faded = harness.MakeElement<CImage>("Faded", canvas.Object(), {400.0f, 400.0f});
    auto* group = faded.Object().AddComponent<Platform::CCanvasGroup>();
    group->SetAlpha(0.0f);
    EXPECT_EQ(HitsAt(kCentre), (Names{"Faded", "Back"})) << "an invisible group still blocks";

    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitsAt(kCentre), (Names{"Back"}));

    // A nested canvas that is disabled hides its subtree; a disabled raycaster lets it through.
    auto* nested = back.Object().AddComponent<Platform::CCanvas>();
    auto* raycaster = back.Object().AddComponent<Platform::CGraphicRaycaster>();
    EXPECT_EQ(HitsAt(kCentre), (Names{"Back"}));
    raycaster->SetEnabled(false);
    EXPECT_TRUE(HitsAt(kCentre).empty());
    // Switched on again so that the next empty result can come only from the disabled canvas.
    raycaster->SetEnabled(true);
    nested->SetEnabled(false);
    EXPECT_TRUE(HitsAt(kCentre).empty());
}

TEST_F(RaycastTest, MasksClipHitsAndDrawing)
{
    Platform::CCanvas& canvas = harness.MakeCanvas();
    CImage& viewport = harness.MakeElement<CImage>("Viewport", canvas.Object(), {200.0f, 200.0f});
    viewport.Object().AddComponent<Platform::CMask>();
    harness.MakeElement<CImage>("Row", viewport.Object(), {600.0f, 100.0f});
    CImage& badge = harness.MakeElement<CImage>("Badge", viewport.Object(), {600.0f, 100.0f});
    badge.SetMaskable(false);

    // Inside the viewport (100 points wide on this screen) and outside it, over the row.
    EXPECT_EQ(HitsAt(kCentre), (Names{"Badge", "Row", "Viewport"}));
    // The row is 300 points wide and spans 120 to 420, so the point at 370 lies over it but beyond
    // the viewport's edge at 320.
    EXPECT_TRUE(HitsAt(kCentre + glm::vec2(100.0f, 0.0f)).empty()) << "masks clip hits, maskable or not";

    harness.Frame();
    const auto& quads = harness.ui.DrawList().Quads();
    ASSERT_EQ(quads.size(), 3u);
    // The mask clips what is below it, not the graphic on its own object.
    EXPECT_EQ(quads[0].Clip, Platform::SRect::Unbounded());
    // The 200 units of the viewport are 100 points around (270, 480). The clip is kept in screen
    // points.
    EXPECT_EQ(quads[1].Clip, (Platform::SRect{{220.0f, 430.0f}, {320.0f, 530.0f}}));
    EXPECT_EQ(quads[2].Clip, Platform::SRect::Unbounded()) << "not maskable";
}

TEST_F(RaycastTest, RectMasksClipLikeMasks)
{
    Platform::CCanvas& canvas = harness.MakeCanvas();
    Platform::CRectTransform& viewport = harness.MakeRect("Viewport", canvas.Object(), {200.0f, 200.0f});
    auto* mask = viewport.Object().AddComponent<Platform::CRectMask2D>();
    harness.MakeElement<CImage>("Row", viewport.Object(), {600.0f, 100.0f});

    // This viewport has no graphic of its own, so unlike in the test above it neither appears
    // among the hits nor adds a quad.
    EXPECT_EQ(HitsAt(kCentre), (Names{"Row"}));
    EXPECT_TRUE(HitsAt(kCentre + glm::vec2(100.0f, 0.0f)).empty());
    harness.Frame();
    ASSERT_EQ(harness.ui.DrawList().Quads().size(), 1u);
    EXPECT_EQ(harness.ui.DrawList().Quads()[0].Clip, (Platform::SRect{{220.0f, 430.0f}, {320.0f, 530.0f}}));

    mask->SetEnabled(false);
    // The same point was clipped before, which shows that the row does reach it.
    EXPECT_EQ(HitsAt(kCentre + glm::vec2(100.0f, 0.0f)), (Names{"Row"})) << "a disabled mask clips nothing";
}

TEST_F(RaycastTest, RaycastFiltersOfTheObjectAndAboveApply)
{
    Platform::CCanvas& canvas = harness.MakeCanvas();
    harness.MakeElement<CImage>("Game", canvas.Object(), {1080.0f, 1920.0f});
    CImage& overlay = harness.MakeElement<CImage>("Overlay", canvas.Object(), {1080.0f, 1920.0f});
    harness.MakeElement<CImage>("Frame", overlay.Object(), {1080.0f, 1920.0f});
    // The filter sits on the overlay, yet it must also reject hits on the frame, its child. The
    // game image is a sibling and stays reachable through the hole.
    auto* hole = overlay.Object().AddComponent<CHoleFilter>();
    EXPECT_EQ(HitsAt(kCentre), (Names{"Game"}));
    // At 100 points from the centre the filter accepts, so the full stack is back.
    EXPECT_EQ(HitsAt(kCentre + glm::vec2(100.0f, 0.0f)), (Names{"Frame", "Overlay", "Game"}));
    hole->SetEnabled(false);
    EXPECT_EQ(HitsAt(kCentre).size(), 3u);
}

TEST_F(RaycastTest, CanvasGroupsMultiplyAlphaIntoTheDrawnColour)
{
    Platform::CCanvas& canvas = harness.MakeCanvas();
    CImage& panel = harness.MakeElement<CImage>("Panel", canvas.Object(), {200.0f, 200.0f});
    panel.Object().AddComponent<Platform::CCanvasGroup>()->SetAlpha(0.5f);
    CImage& icon = harness.MakeElement<CImage>("Icon", panel.Object(), {50.0f, 50.0f});
    icon.Object().AddComponent<Platform::CCanvasGroup>()->SetAlpha(0.5f);
    icon.SetColor({1.0f, 1.0f, 1.0f, 0.8f});
    harness.Frame();
    const auto& quads = harness.ui.DrawList().Quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].Color.a, 0.5f);
    // Both groups and the icon's own colour multiply: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(quads[1].Color.a, 0.2f);

    // Zero on the panel makes the icon's product zero too, so neither quad is left. Such a group
    // still stops the pointer, as an earlier test shows.
    panel.Object().GetComponent<Platform::CCanvasGroup>()->SetAlpha(0.0f);
    harness.Frame();
    EXPECT_TRUE(harness.ui.DrawList().Quads().empty()) << "nothing invisible is drawn";
}
}  // namespace
