/*
 * Checks how drags start, who receives them and what scroll views and sliders do with them. A
 * press goes to the element under the pointer, but the drag goes to the nearest handler at or
 * above it, which lets a scroll view take over from a button while a slider inside it keeps its
 * own drag. The tests feed pointer positions in screen points and read layout in canvas units, two
 * of which make one point on this screen. Pointer events take effect in the next harness.Frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/clickable.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using PexoraTest::CUiHarness;
using Platform::CImage;
using Platform::SPointerEventData;

// Writes down the drag events it hears.
class CDragRecorder final : public Platform::CComponent,
                            public Platform::IBeginDragHandler,
                            public Platform::IDragHandler,
                            public Platform::IEndDragHandler
{
public:
    void OnBeginDrag(SPointerEventData& data) override { Note("begin", data); }
    void OnDrag(SPointerEventData& data) override { Note("drag", data); }
    void OnEndDrag(SPointerEventData& data) override { Note("end", data); }

    std::vector<std::string> Events;

private:
    void Note(const char* what, const SPointerEventData& data)
    {
        // The height is cut to a whole number, so an entry reads like "begin 492", and tests can
        // compare a whole drag as a list of strings.
        Events.push_back(std::string(what) + " " + std::to_string(static_cast<int>(data.Position.y)));
    }
};

using Names = std::vector<std::string>;
constexpr glm::vec2 kCentre{270.0f, 480.0f};

TEST(DragTest, DragStartsPastTheThresholdAndGoesToTheNearestHandlerAbove)
{
    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    CImage& panel = harness.MakeElement<CImage>("Panel", canvas.Object(), {400.0f, 400.0f});
    auto* recorder = panel.Object().AddComponent<CDragRecorder>();
    harness.MakeElement<CImage>("Icon", panel.Object(), {100.0f, 100.0f});  // the press lands here

    harness.Down(kCentre);
    // 9 points are too few to start a drag; the scroll tests below begin theirs at 10.
    harness.Move(kCentre + glm::vec2(0.0f, 9.0f));
    harness.Frame();
    EXPECT_TRUE(recorder->Events.empty()) << "below the threshold";
    harness.Move(kCentre + glm::vec2(0.0f, 12.0f));
    harness.Move(kCentre + glm::vec2(0.0f, 300.0f));  // off the panel: the drag goes on
    harness.Up(kCentre + glm::vec2(0.0f, 300.0f));
    harness.Frame();
    // The move to 12 points raises both the begin and a first drag at 480 + 12 = 492. The next
    // move and the release both report 780, far above the panel's top at 580.
    EXPECT_EQ(recorder->Events, (Names{"begin 492", "drag 492", "drag 780", "end 780"}));
    EXPECT_TRUE(harness.ui.WasConsumed(1)) << "moves of a press that began on the interface";
}

class ScrollTest : public ::testing::Test
{
protected:
    // A viewport 400 canvas units square (200 points on this screen) at the centre, scrolling a
    // 1200 tall column whose top starts at the viewport's top, with a button at that top.
    ScrollTest()
    {
        CImage& viewport = harness.MakeElement<CImage>("Viewport", canvas.Object(), {400.0f, 400.0f});
        viewport.Object().AddComponent<Platform::CMask>();
        scroll = viewport.Object().AddComponent<Platform::CScrollRect>();
        content = &harness.MakeRect("Content", viewport.Object(), {0.0f, 1200.0f});
        // Stretches the content to the viewport's width and hangs it from the top edge. With the
        // pivot at its own top as well, an anchored y of 0 means scrolled to the top, and y grows
        // as the content moves up.
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        CImage& row = harness.MakeElement<CImage>("Row", content->Object(), {300.0f, 100.0f});
        row.RectTransform()->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        // The row's centre lies 50 canvas units, or 25 points, below the content's top: 580 - 25 =
        // 555, the height of kRow.
        row.RectTransform()->SetAnchoredPosition({0.0f, -50.0f});
        button = row.Object().AddComponent<Platform::CClickable>();
        button->OnClick().AddListener([this] { ++clicks; });
        harness.Frame();
    }

    // Drags from the row by the given points, one move per frame.
    void Drag(float distance, int steps = 4)
    {
        harness.Down(kRow);
        harness.Frame();
        for (int i = 1; i <= steps; ++i)
        {
            // Equal steps from the row: a distance of 40 in 4 steps moves to 10, 20, 30 and 40
            // points. The pointer stays down afterwards, so Release has to end the drag, with the
            // same distance if the release is not to move the pointer.
            harness.Move(kRow +
                         glm::vec2(0.0f, distance * static_cast<float>(i) / static_cast<float>(steps)));
            harness.Frame();
        }
    }
    void Release(float distance)
    {
        harness.Up(kRow + glm::vec2(0.0f, distance));
        harness.Frame();
    }
    float ContentY() const { return content->AnchoredPosition().y; }

    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    Platform::CScrollRect* scroll = nullptr;
    Platform::CRectTransform* content = nullptr;
    Platform::CClickable* button = nullptr;
    int clicks = 0;
    static constexpr glm::vec2 kRow{270.0f, 555.0f};  // the row, 25 points below the viewport's top
};

TEST_F(ScrollTest, TakesOverADragThatStartedOnAButton)
{
    Drag(40.0f);
    EXPECT_FALSE(button->IsPressed()) << "the button was let go when the scroll view took over";
    // The drag began at 10 points; the last 30 moved the content 60 canvas units.
    EXPECT_NEAR(ContentY(), 60.0f, 1e-3f);
    Release(40.0f);
    EXPECT_EQ(clicks, 0);

    const float released = ContentY();
    harness.Frame(5);
    EXPECT_GT(ContentY(), released) << "it glides on";
    // At a sixtieth of a second per frame this is ten seconds, enough for the glide to end at a
    // velocity of exactly zero.
    harness.Frame(600);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f));

    // A vertical position of 1 is the top and 0 the bottom, so the row is back under kRow for the
    // tap.
    scroll->SetNormalizedPosition({0.0f, 1.0f});
    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
    harness.Tap(kRow);
    EXPECT_EQ(clicks, 1) << "a tap still clicks";
}

TEST_F(ScrollTest, ElasticContentStretchesPastItsEdgeAndSpringsBack)
{
    Drag(-60.0f);  // pulls the top of the content down into the view
    const float stretched = ContentY();
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -100.0f) << "it gives less than the finger moved";
    Release(-60.0f);
    // One second for the spring; the wide tolerance allows for a last remnant of the way back.
    harness.Frame(60);
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
}

TEST_F(ScrollTest, ClampedContentStopsAtItsEdges)
{
    // Clamped content does not stretch, so pulling down at the top leaves it at 0.
    scroll->SetMovement(Platform::EScrollMovement::Clamped);
    Drag(-60.0f);
    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
    Release(-60.0f);
    // The pull is much longer than the range of 1200 - 400 = 800 canvas units, so the content
    // stops at 800.
    Drag(1000.0f, 10);
    EXPECT_NEAR(ContentY(), 800.0f, 1e-3f) << "the content's bottom meets the viewport's";
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.0f, 1e-4f);
    Release(1000.0f);

    // 0.75 is a quarter of the way down: (1 - 0.75) * 800 = 200.
    scroll->SetNormalizedPosition({0.0f, 0.75f});
    EXPECT_NEAR(ContentY(), 200.0f, 1e-3f);
}

TEST_F(ScrollTest, RaisesValueChangedWhenTheContentMoves)
{
    std::vector<float> positions;
    scroll->OnValueChanged().AddListener([&](glm::vec2 position) { positions.push_back(position.y); });
    // Frames in which nothing moves must not raise the event.
    harness.Frame(3);
    EXPECT_TRUE(positions.empty());
    Drag(40.0f);
    // Has to stop the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(positions.empty());
    // The drag moves the content 60 of 800 units, so the position falls from 1 to about 0.925.
    EXPECT_LT(positions.back(), 1.0f);
}

TEST_F(ScrollTest, ASliderInsideKeepsItsOwnDrag)
{
    auto& track = harness.MakeElement<CImage>("Track", content->Object(), {300.0f, 40.0f});
    track.RectTransform()->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    track.RectTransform()->SetAnchoredPosition({0.0f, -150.0f});
    auto* slider = track.Object().AddComponent<Platform::CSlider>();
    harness.Frame();
    // The track's left end: it is 300 units or 150 points wide, and its centre lies 75 points
    // below the viewport's top.
    const glm::vec2 left(270.0f - 75.0f, 480.0f + 100.0f - 75.0f);
    harness.Down(left);
    harness.Frame();
    // Half the track's width to the right, and 30 points up, which would be enough to start a
    // scroll if the scroll view got the drag.
    harness.Move(left + glm::vec2(75.0f, 30.0f));
    harness.Frame();
    harness.Up(left + glm::vec2(75.0f, 30.0f));
    harness.Frame();
    EXPECT_NEAR(slider->Value(), 0.5f, 1e-3f);
    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
}

class SliderTest : public ::testing::Test
{
protected:
    // A 400 x 40 slider (200 x 20 points) at the centre with a fill and a 40 wide handle.
    SliderTest()
    {
        CImage& background = harness.MakeElement<CImage>("Slider", canvas.Object(), {400.0f, 40.0f});
        slider = background.Object().AddComponent<Platform::CSlider>();
        Platform::CRectTransform& fillArea = harness.MakeRect("Fill Area", background.Object(), {0.0f, 0.0f});
        // Both areas stretch over the whole slider, so a fraction used as an anchor of the fill or
        // handle is a fraction of the slider's width.
        fillArea.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        fill = &harness.MakeElement<CImage>("Fill", fillArea.Object(), {0.0f, 0.0f});
        Platform::CRectTransform& handleArea =
            harness.MakeRect("Handle Area", background.Object(), {0.0f, 0.0f});
        handleArea.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        handle = &harness.MakeElement<CImage>("Handle", handleArea.Object(), {40.0f, 0.0f});
        slider->SetFillRect(fill->RectTransform());
        slider->SetHandleRect(handle->RectTransform());
        // Added after the rects are set, so the list holds only changes made from here on.
        slider->OnValueChanged().AddListener([this](float value) { values.push_back(value); });
        harness.Frame();
    }
    // Maps a fraction to a screen point: the slider's left end is at 270 - 100 = 170 and it is 200
    // points wide. Fractions beyond 1 give points past its right end.
    static glm::vec2 At(float fraction) { return {170.0f + 200.0f * fraction, 480.0f}; }

    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    Platform::CSlider* slider = nullptr;
    CImage* fill = nullptr;
    CImage* handle = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, PressAndDragSetTheValueAndMoveFillAndHandle)
{
    harness.Down(At(0.25f));
    harness.Frame();
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
    EXPECT_NEAR(fill->RectTransform()->AnchorMax().x, 0.25f, 1e-4f);
    // Measured from the canvas's centre: the left end is at -200, and a quarter of the 400 units
    // adds 100.
    EXPECT_NEAR(handle->RectTransform()->CanvasRect().Center().x, -200.0f + 100.0f, 1e-2f);
    harness.Move(At(0.75f));
    harness.Frame();
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f) << "sliders drag at once, without a threshold";
    harness.Move(At(2.0f));
    harness.Up(At(2.0f));
    harness.Frame();
    EXPECT_EQ(slider->Value(), 1.0f);
    // One change each for 0.25, 0.75 and the clamped 1; the release at the same point adds none.
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(SliderTest, GrabbingTheHandleKeepsTheValue)
{
    slider->SetValue(0.5f);
    // SetValue has notified the listener, and only what the press raises is of interest.
    values.clear();
    // The handle is 20 points wide, so 8 from its centre is still on it. Taken as a press on the
    // track, this point would give 0.5 + 8 / 200 = 0.54.
    harness.Down(At(0.5f) + glm::vec2(8.0f, 0.0f));  // off the handle's centre, on the handle
    harness.Frame();
    EXPECT_EQ(slider->Value(), 0.5f);
    EXPECT_TRUE(values.empty());
}

TEST_F(SliderTest, WholeNumbersRangesAndDirections)
{
    slider->SetRange(0.0f, 10.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->Value(), 3.0f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.3f);
    // Clamped to the range's end without an event, which is why the list below holds only the 3
    // that 3.4 was rounded to.
    slider->SetValueWithoutNotify(20.0f);
    EXPECT_EQ(slider->Value(), 10.0f);
    EXPECT_EQ(values, (std::vector<float>{3.0f}));

    slider->SetDirection(Platform::ESliderDirection::RightToLeft);
    slider->SetValue(2.0f);
    // Counting from the right, a value of 2 out of 10 fills from 1 - 0.2 = 0.8 to 1.
    EXPECT_FLOAT_EQ(fill->RectTransform()->AnchorMin().x, 0.8f);
    EXPECT_EQ(fill->RectTransform()->AnchorMax().x, 1.0f);
    // A tenth from the left is nine tenths from the right, hence 9.
    harness.Down(At(0.1f));
    harness.Frame();
    EXPECT_EQ(slider->Value(), 9.0f);
}
}  // namespace
