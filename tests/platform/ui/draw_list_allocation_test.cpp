#include <gtest/gtest.h>

#include "tests/common/allocation_counter.h"
#include "tests/platform/ui/ui_harness.h"
#include "tests/platform/ui/ui_test_screen.h"

namespace
{
TEST(DrawListAllocationTest, AWarmFrameAllocatesNothing)
{
    PexoraTest::CUiHarness harness;
    const PexoraTest::SUiTestScreen screen = PexoraTest::BuildUiTestScreen(harness, 40);
    for (int frame = 0; frame < 5; ++frame)
    {
        harness.Move({100.0f, 100.0f});  // the window's own input buffer warms up too
        harness.Frame();
    }

    // The pointer moves over the rows, the list scrolls and a timer runs down, as in a running menu.
    Platform::CImage* timer = screen.Timers.front();
    size_t allocations = 0;
    {
        PexoraTest::CAllocationCounter counter;
        for (int frame = 0; frame < 30; ++frame)
        {
            harness.Move({200.0f + static_cast<float>(frame), 300.0f + 10.0f * static_cast<float>(frame)});
            timer->SetFillAmount(1.0f - static_cast<float>(frame) / 30.0f);
            screen.List->SetNormalizedPosition({0.0f, 1.0f - static_cast<float>(frame) / 30.0f});
            harness.Frame();
        }
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(harness.renderer.LastQuadCount(), 12u * 9u);
}
}  // namespace
