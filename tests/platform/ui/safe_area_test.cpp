/*
 * Checks that a safe area fitter makes its rectangle cover the screen's safe area, following
 * changes from frame to frame. The screen measures from its lower left corner and the canvas from
 * its centre, so at this scale of 1 the results differ by (540, 1200).
 */
#include "platform/ui/safe_area_fitter.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/ui_harness.h"

namespace
{
using Platform::SRect;

TEST(SafeAreaTest, FitsItsRectangleInsideTheScreensSafeArea)
{
    PexoraTest::CUiHarness harness(1080, 2400);
    Platform::CCanvas& canvas = harness.MakeCanvas();
    Platform::CRectTransform& area =
        harness.MakeRect("Safe", canvas.Object(), {10.0f, 10.0f}, {33.0f, 44.0f});
    area.Object().AddComponent<Platform::CSafeAreaFitter>();
    harness.Frame();
    EXPECT_EQ(area.CanvasRect(), (SRect{{-540.0f, -1200.0f}, {540.0f, 1200.0f}}))
        << "no safe area set: the screen";

    // A notch at the top and a gesture bar at the bottom.
    harness.ui.Screen().SetSafeArea(SRect{{0.0f, 100.0f}, {1080.0f, 2300.0f}});
    harness.Frame();
    EXPECT_EQ(area.CanvasRect(), (SRect{{-540.0f, -1100.0f}, {540.0f, 1100.0f}}));

    // Reaches past the screen on the left and at the top, so those sides are cut to 0 and 2400
    // while the right edge stays at 1000.
    harness.ui.Screen().SetSafeArea(SRect{{-50.0f, 0.0f}, {1000.0f, 3000.0f}});
    harness.Frame();
    EXPECT_EQ(harness.ui.Screen().SafeArea(), (SRect{{0.0f, 0.0f}, {1000.0f, 2400.0f}}))
        << "kept on the screen";
    EXPECT_EQ(area.CanvasRect(), (SRect{{-540.0f, -1200.0f}, {460.0f, 1200.0f}}));
}
}  // namespace
