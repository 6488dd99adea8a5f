#include <benchmark/benchmark.h>

#include "tests/platform/ui/ui_harness.h"
#include "tests/platform/ui/ui_test_screen.h"

namespace
{
constexpr int kListRows = 40;
constexpr int kScrollFrames = 120;  // one sweep of the list from top to bottom

// One interface frame of a full screen on the null renderer: layout, draw-list building and the
// hand-over to the renderer, while the list scrolls and one row's timer runs down each frame.
void BM_UiFrameFullScreen(benchmark::State& state)
{
    PexoraTest::CUiHarness harness(1080, 1920);
    const PexoraTest::SUiTestScreen screen = PexoraTest::BuildUiTestScreen(harness, kListRows);
    harness.Frame(5);  // warm: buffers grown, text laid out once

    int frame = 0;
    for (auto _ : state)
    {
        const float sweep = static_cast<float>(frame % kScrollFrames) / static_cast<float>(kScrollFrames);
        screen.List->SetNormalizedPosition({0.0f, 1.0f - sweep});
        screen.Timers[static_cast<size_t>(frame) % screen.Timers.size()]->SetFillAmount(sweep);
        harness.Frame();
        ++frame;
    }
    state.counters["quads"] = static_cast<double>(harness.renderer.LastQuadCount());
}
BENCHMARK(BM_UiFrameFullScreen)->Unit(benchmark::kMicrosecond);
}  // namespace
