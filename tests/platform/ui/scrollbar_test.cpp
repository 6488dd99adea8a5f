/*
 * Checks how a scrollbar turns its value, size and direction into the anchors of its handle, and
 * how pointer input becomes a value again. The fixture builds a track, a sliding area and a
 * handle, and records what the value listener hears. Tests that set the value read the anchors at
 * once; tests that post pointer events run a frame first, because the window hands input over when
 * polled.
 */
#include "platform/ui/scrollbar.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/image.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using PexoraTest::CUiHarness;
using Platform::CImage;

class ScrollbarTest : public ::testing::Test
{
protected:
    // A 400 x 40 bar (200 x 20 points) at the centre whose handle covers a quarter of it.
    ScrollbarTest()
    {
        CImage& track = harness.MakeElement<CImage>("Scrollbar", canvas.Object(), {400.0f, 40.0f});
        bar = track.Object().AddComponent<Platform::CScrollbar>();
        Platform::CRectTransform& area = harness.MakeRect("Sliding Area", track.Object(), {0.0f, 0.0f});
        // Full anchors with a zero size delta make the area exactly as large as the track, so the
        // handle's anchors are fractions of the track.
        area.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        handle = &harness.MakeElement<CImage>("Handle", area.Object(), {0.0f, 0.0f});
        bar->SetSize(0.25f);
        bar->SetHandleRect(handle->RectTransform());
        bar->OnValueChanged().AddListener([this](float value) { values.push_back(value); });
        harness.Frame();
    }
    // Fraction 0 is the track's left end and 1 its right: the window's centre is at x = 270, so
    // the 200-point track starts at 170.
    static glm::vec2 At(float fraction) { return {170.0f + 200.0f * fraction, 480.0f}; }

    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    Platform::CScrollbar* bar = nullptr;
    CImage* handle = nullptr;
    std::vector<float> values;
};

TEST_F(ScrollbarTest, HandleCoversItsShareAtTheValueForEachDirection)
{
    // A handle of size 0.25 leaves 0.75 of the track free. At value 0.4 it starts at 0.4 * 0.75 =
    // 0.3, or at 0.6 * 0.75 = 0.45 when the direction is reversed.
    struct SCase
    {
        Platform::ESliderDirection Direction;
        int Axis;
        float Min;  // of the handle's anchors along the axis at value 0.4
    };
    const SCase cases[] = {
        {Platform::ESliderDirection::LeftToRight, 0, 0.3f},
        {Platform::ESliderDirection::RightToLeft, 0, 0.45f},
        {Platform::ESliderDirection::BottomToTop, 1, 0.3f},
        {Platform::ESliderDirection::TopToBottom, 1, 0.45f},
    };
    for (const SCase& c : cases)
    {
        bar->SetDirection(c.Direction);
        bar->SetValue(0.4f);
        const Platform::CRectTransform* rect = handle->RectTransform();
        EXPECT_NEAR(rect->AnchorMin()[c.Axis], c.Min, 1e-5f) << static_cast<int>(c.Direction);
        EXPECT_NEAR(rect->AnchorMax()[c.Axis], c.Min + 0.25f, 1e-5f) << static_cast<int>(c.Direction);
        EXPECT_EQ(rect->AnchorMin()[1 - c.Axis], 0.0f);
        EXPECT_EQ(rect->AnchorMax()[1 - c.Axis], 1.0f);
    }
}

TEST_F(ScrollbarTest, PressAndDragPutTheHandleUnderThePointerWithinTheTrack)
{
    harness.Down(At(0.5f));
    harness.Frame();
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4f);
    harness.Move(At(0.125f + 0.75f * 0.2f));  // the handle's centre at a fifth of its way
    harness.Frame();
    EXPECT_NEAR(bar->Value(), 0.2f, 1e-4f);
    harness.Move(At(-1.0f));
    harness.Up(At(-1.0f));
    harness.Frame();
    EXPECT_EQ(bar->Value(), 0.0f);
    // The values heard are 0.5, 0.2 and 0; the release at the same point as the last move adds
    // none.
    EXPECT_EQ(values.size(), 3u);

    bar->SetSize(1.0f);
    harness.Tap(At(0.9f));
    EXPECT_EQ(bar->Value(), 0.0f) << "a handle over the whole track has nowhere to go";
}
}  // namespace
