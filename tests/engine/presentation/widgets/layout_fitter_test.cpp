/*
 * Checks that the fitter sets a row's width to the smaller of the canvas width and the preferred
 * width.
 */
#include "engine/presentation/widgets/ui_horizontal_layout_fitter.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/ui_harness.h"

namespace
{
using PexoraTest::CUiHarness;

TEST(UiHorizontalLayoutFitterTest, IsNoWiderThanTheRootCanvasNorItsPreferredWidth)
{
    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    const float canvasWidth = canvas.Size().x;
    // One preferred width is the default and the other is 600. The starting width of 100 is
    // replaced, while the height of 70 must survive.
    for (const float preferred : {VelmoEngine::CUiHorizontalLayoutFitter::kDefaultPreferredWidth, 600.0f})
    {
        Platform::CRectTransform& rect = harness.MakeRect("Row", canvas.Object(), {100.0f, 70.0f});
        rect.Object().AddComponent<VelmoEngine::CUiHorizontalLayoutFitter>()->SetPreferredWidth(preferred);
        harness.Frame();
        EXPECT_EQ(rect.Size(), glm::vec2(std::min(canvasWidth, preferred), 70.0f)) << preferred;
    }
}
}  // namespace
