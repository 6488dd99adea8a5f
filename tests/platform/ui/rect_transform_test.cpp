/*
 * Checks how anchors, pivot, offset and size give a rectangle on the canvas and on the screen, and
 * how a canvas scales to screens of different shapes. The parameterized test runs one table of
 * placements on each screen and compares with edges worked out by hand in ExpectedCanvasRect. The
 * other tests cover the blended scale, which rectangles a change reaches, the link between
 * transform and anchored position, and rotation. Many rectangles are read right after a setter,
 * without a frame between, so they must be up to date on read.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/ui/ui_math.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using PexoraTest::CUiHarness;
using Platform::CRectTransform;
using Platform::SRect;

void ExpectRect(const SRect& actual, const SRect& expected, const char* what)
{
    EXPECT_NEAR(actual.Min.x, expected.Min.x, 1e-3f) << what;
    EXPECT_NEAR(actual.Min.y, expected.Min.y, 1e-3f) << what;
    EXPECT_NEAR(actual.Max.x, expected.Max.x, 1e-3f) << what;
    EXPECT_NEAR(actual.Max.y, expected.Max.y, 1e-3f) << what;
}

// Maps two opposite corners to the screen. That gives the full rectangle only while nothing is
// rotated or mirrored, which holds for the placements used here.
SRect ScreenRect(const CRectTransform& rect)
{
    const glm::mat4 toScreen = rect.LocalToScreen();
    return {Platform::TransformPoint(toScreen, rect.Rect().Min),
            Platform::TransformPoint(toScreen, rect.Rect().Max)};
}

// The size is added to the span between the anchors: with equal anchors it is the size itself,
// with stretched ones a difference, so -40 means 40 less than the parent.
struct SPlacement
{
    const char* Name;
    glm::vec2 AnchorMin;
    glm::vec2 AnchorMax;
    glm::vec2 Pivot;
    glm::vec2 Position;
    glm::vec2 SizeDelta;
};

// Placements on the 1080 x 1920 reference, and where they land on canvases of the given height.
const SPlacement kPlacements[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f}},
    {"upper right corner", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -30.0f}, {200.0f, 100.0f}},
    {"stretched with a 20 inset", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-40.0f, -40.0f}},
    {"bottom bar", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 150.0f}},
};

// Goes by position in kPlacements, so the two must keep the same order. A new entry needs its own
// case, as the default describes the bottom bar.
SRect ExpectedCanvasRect(int placement, glm::vec2 canvas)
{
    const glm::vec2 half = canvas * 0.5f;
    switch (placement)
    {
        case 0:
            return {{-100.0f, -50.0f}, {100.0f, 50.0f}};
        case 1:
            // The upper right corner lies 20 and 30 inside the canvas corner, and the size of 200
            // x 100 is taken off from there.
            return {{half.x - 220.0f, half.y - 130.0f}, {half.x - 20.0f, half.y - 30.0f}};
        case 2:
            // The canvas size less 40, centred, leaves 20 on each side.
            return {-half + 20.0f, half - 20.0f};
        default:
            return {-half, {half.x, -half.y + 150.0f}};
    }
}

// One screen in pixels, how far the canvas matches height instead of width, and the scale and
// canvas size that should result.
struct SScreenCase
{
    int Width;
    int Height;
    float Match;
    float Scale;
    glm::vec2 CanvasSize;
};

class RectLayoutTest : public ::testing::TestWithParam<SScreenCase>
{
};

TEST_P(RectLayoutTest, PlacesAnchoredRectanglesOnTheScaledCanvas)
{
    const SScreenCase& screen = GetParam();
    CUiHarness harness(screen.Width, screen.Height);
    Platform::CCanvas& canvas = harness.MakeCanvas();
    canvas.SetMatchWidthOrHeight(screen.Match);
    // The canvas takes its scale from the screen and the match setting during the frame, before
    // the checks below.
    harness.Frame();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), screen.Scale);
    EXPECT_NEAR(canvas.Size().x, screen.CanvasSize.x, 1e-3f);
    EXPECT_NEAR(canvas.Size().y, screen.CanvasSize.y, 1e-3f);

    for (int i = 0; i < static_cast<int>(std::size(kPlacements)); ++i)
    {
        const SPlacement& placement = kPlacements[i];
        CRectTransform& rect = harness.MakeRect(placement.Name, canvas.Object(), placement.SizeDelta);
        rect.SetAnchors(placement.AnchorMin, placement.AnchorMax);
        rect.SetPivot(placement.Pivot);
        rect.SetAnchoredPosition(placement.Position);

        const SRect expected = ExpectedCanvasRect(i, screen.CanvasSize);
        ExpectRect(rect.CanvasRect(), expected, placement.Name);
        // The canvas origin is the middle of the screen. On 540 x 960 the corner placement ends at
        // (520, 930), which becomes (520 * 0.5 + 270, 930 * 0.5 + 480) = (530, 945).
        const glm::vec2 screenCentre = glm::vec2(screen.Width, screen.Height) * 0.5f;
        ExpectRect(ScreenRect(rect),
                   {expected.Min * screen.Scale + screenCentre, expected.Max * screen.Scale + screenCentre},
                   placement.Name);
    }
}

// Matching the width gives 1080 / 1080 = 1 and a canvas 2400 high. Matching the height gives 2400
// / 1920 = 1.25 and a canvas 1080 / 1.25 = 864 wide.
INSTANTIATE_TEST_SUITE_P(Screens, RectLayoutTest,
                         ::testing::Values(SScreenCase{540, 960, 0.0f, 0.5f, {1080.0f, 1920.0f}},
                                           SScreenCase{1080, 2400, 0.0f, 1.0f, {1080.0f, 2400.0f}},
                                           SScreenCase{1080, 2400, 1.0f, 1.25f, {864.0f, 1920.0f}}));

TEST(RectTransformTest, BlendsWidthAndHeightMatchingInLogSpace)
{
    CUiHarness harness(2160, 960);  // twice the reference width, half its height
    Platform::CCanvas& canvas = harness.MakeCanvas();
    canvas.SetMatchWidthOrHeight(0.5f);
    harness.Frame();
    // The ratios 2 and 0.5 cancel out in log space. A plain average would give 1.25.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
}

TEST(RectTransformTest, RecomputesOnlyWhatAChangeReaches)
{
    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    CRectTransform& panel = harness.MakeRect("Panel", canvas.Object(), {400.0f, 300.0f});
    CRectTransform& fill = harness.MakeRect("Fill", panel.Object(), {0.0f, 0.0f});
    // Stretched with no size difference, so this rectangle takes exactly the panel's size and has
    // to follow it.
    fill.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    CRectTransform& sibling = harness.MakeRect("Sibling", canvas.Object(), {50.0f, 50.0f});
    harness.Frame();
    const uint64_t fillRevision = fill.Revision();
    const uint64_t siblingRevision = sibling.Revision();

    harness.Frame(3);
    EXPECT_EQ(fill.Revision(), fillRevision) << "nothing changed";

    panel.SetSizeDelta({600.0f, 300.0f});
    EXPECT_EQ(fill.Size(), glm::vec2(600.0f, 300.0f)) << "read before any frame";
    EXPECT_NE(fill.Revision(), fillRevision);
    // The sibling does not depend on the panel, so its revision must stay.
    EXPECT_EQ(sibling.Revision(), siblingRevision);
}

TEST(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition)
{
    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    CRectTransform& rect = harness.MakeRect("Rect", canvas.Object(), {100.0f, 100.0f}, {10.0f, 20.0f});
    harness.Frame();
    // With the anchor and the pivot at the centres, the local position equals the anchored
    // position.
    EXPECT_EQ(glm::vec2(rect.Transform().LocalPosition()), glm::vec2(10.0f, 20.0f));

    rect.Transform().SetLocalPosition({50.0f, 60.0f, 0.0f});
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(50.0f, 60.0f));
    // The layout must accept the moved place and not write the old one back.
    harness.Frame();
    EXPECT_EQ(glm::vec2(rect.Transform().LocalPosition()), glm::vec2(50.0f, 60.0f));

    // Moved under a parent whose anchor point differs, the local place is kept.
    CRectTransform& corner = harness.MakeRect("Corner", canvas.Object(), {200.0f, 200.0f});
    corner.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect.Object().SetParent(&corner.Object(), false);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(50.0f, 60.0f));
    // The corner is centred on the canvas's lower left point, at x = -540, and the rectangle keeps
    // its 50 from there. Its place on the canvas therefore changes.
    EXPECT_NEAR(rect.CanvasRect().Center().x, -540.0f + 50.0f, 1e-3f);
}

TEST(RectTransformTest, RotationTurnsTheRectangleAboutItsPivot)
{
    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    CRectTransform& arrow = harness.MakeRect("Arrow", canvas.Object(), {100.0f, 20.0f});
    // With the pivot at the middle of the left edge, the rectangle lies at 0 to 100 by -10 to 10
    // before it turns.
    arrow.SetPivot({0.0f, 0.5f});
    arrow.Transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    // A quarter turn takes (x, y) to (-y, x), so width and height swap and the pivot stays at the
    // origin.
    ExpectRect(arrow.CanvasRect(), {{-10.0f, 0.0f}, {10.0f, 100.0f}}, "turned a quarter");
    EXPECT_TRUE(arrow.ContainsScreenPoint(canvas.CanvasToScreen({0.0f, 90.0f})));
    // Inside before the turn, so this fails if the hit check ignores rotation.
    EXPECT_FALSE(arrow.ContainsScreenPoint(canvas.CanvasToScreen({90.0f, 0.0f})));
}
}  // namespace
