/*
 * Drives a clickable button with pointer events and checks its state, its tint, its clicks and
 * which events the interface claims. Down, Move and Up queue events that harness.Frame then
 * handles in order, so several of them can fall into one frame. The fixture makes one button at
 * the centre of the screen, counts its clicks and turns off colour fading, so that tints can be
 * compared exactly after a frame.
 */
#include "platform/ui/clickable.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using PexoraTest::CUiHarness;
using Platform::CClickable;
using Platform::CImage;
using Platform::ESelectionState;

class ClickableTest : public ::testing::Test
{
protected:
    ClickableTest()
    {
        button = harness.MakeElement<CImage>("Button", canvas.Object(), {200.0f, 100.0f})
                     .Object()
                     .AddComponent<CClickable>();
        Platform::SColorBlock colors;
        // With no fade the tint reaches the new state's colour at once; the test that is about
        // fading sets a duration again.
        colors.FadeDuration = 0.0f;
        button->SetColors(colors);
        button->OnClick().AddListener([this] { ++clicks; });
        harness.Frame();
    }

    glm::vec4 Tint() const { return button->TargetGraphic()->Tint(); }

    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    CClickable* button = nullptr;
    int clicks = 0;
    // The button covers 100 x 50 points around the centre, so its y runs from 455 to 505 and kOff
    // at 700 misses it.
    static constexpr glm::vec2 kOn{270.0f, 480.0f};
    static constexpr glm::vec2 kOff{270.0f, 700.0f};
};

TEST_F(ClickableTest, ShowsItsStatesOnItsOwnImage)
{
    const Platform::SColorBlock colors = button->Colors();
    EXPECT_EQ(button->State(), ESelectionState::Normal);
    EXPECT_EQ(Tint(), colors.Normal);

    harness.Move(kOn);
    harness.Frame();
    EXPECT_EQ(button->State(), ESelectionState::Highlighted);
    EXPECT_EQ(Tint(), colors.Highlighted);

    harness.Down(kOn);
    harness.Frame();
    EXPECT_EQ(button->State(), ESelectionState::Pressed);
    EXPECT_EQ(Tint(), colors.Pressed);

    // The press is still held, but outside the button. The state falls back to Selected, not
    // Normal, because the press made it the selected one.
    harness.Move(kOff);
    harness.Frame();
    EXPECT_EQ(button->State(), ESelectionState::Selected) << "held, but the pointer left: pressed last";
    EXPECT_EQ(Tint(), colors.Selected);

    harness.Up(kOff);
    // Disabled takes precedence over the selection that the press left behind.
    button->SetInteractable(false);
    harness.Frame();
    EXPECT_EQ(button->State(), ESelectionState::Disabled);
    EXPECT_EQ(Tint(), colors.Disabled);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ClickableTest, StaysSelectedUntilAPressLandsElsewhere)
{
    CClickable* other =
        harness.MakeElement<CImage>("Other", canvas.Object(), {200.0f, 100.0f}, {0.0f, 440.0f})
            .Object()
            .AddComponent<CClickable>();
    harness.Tap(kOn);
    EXPECT_EQ(button->State(), ESelectionState::Selected);
    EXPECT_EQ(Tint(), button->Colors().Selected);

    harness.Tap(kOff);  // on the other button
    EXPECT_FALSE(button->IsSelected());
    EXPECT_EQ(button->State(), ESelectionState::Normal);
    EXPECT_TRUE(other->IsSelected());

    harness.Tap({10.0f, 10.0f});  // on nothing of the interface
    EXPECT_FALSE(other->IsSelected());
    EXPECT_EQ(other->State(), ESelectionState::Normal);
}

TEST_F(ClickableTest, FadesBetweenStatesInUnscaledTime)
{
    Platform::SColorBlock colors = button->Colors();
    colors.FadeDuration = 0.1f;
    colors.Normal = glm::vec4(1.0f);
    colors.Highlighted = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    button->SetColors(colors);
    // Stops the game clock, so only unscaled time can move the fade.
    harness.world.Clock().SetTimeScale(0.0);
    harness.Move(kOn);
    // 3 / 60 = 0.05 seconds is half of the 0.1 second fade, so red has gone from 1 to 0.5.
    harness.Frame(3);  // three frames of a sixtieth: half way
    EXPECT_NEAR(Tint().r, 0.5f, 1e-3f);
    harness.Frame(3);
    EXPECT_EQ(Tint(), colors.Highlighted);
}

TEST_F(ClickableTest, ClicksOnPressAndReleaseOnIt)
{
    harness.Tap(kOn);
    EXPECT_EQ(clicks, 1);

    harness.Down(kOn);
    harness.Frame();
    harness.Up(kOff);
    harness.Frame();
    EXPECT_EQ(clicks, 1) << "released elsewhere";

    // The reverse case: a release alone is no click, even when it happens on the button.
    harness.Down(kOff);
    harness.Frame();
    harness.Up(kOn);
    harness.Frame();
    EXPECT_EQ(clicks, 1) << "pressed elsewhere";

    harness.Down(kOn, 1);
    harness.Frame();
    harness.Up(kOn, 1);
    harness.Frame();
    EXPECT_EQ(clicks, 1) << "secondary button";
}

TEST_F(ClickableTest, ClickInOneFrameCounts)
{
    // Both events wait for the same frame. They must be handled one after the other, as looking
    // only at the final pointer state would lose the click.
    harness.Down(kOn);
    harness.Up(kOn);
    harness.Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickableTest, LockedGroupsDisableItAndTakeNoClicks)
{
    auto* group = canvas.Object().AddComponent<Platform::CCanvasGroup>();
    // The group locks the button without taking it out of raycasts, so a tap raises no click but
    // is still consumed.
    group->SetInteractable(false);
    harness.Frame();
    EXPECT_EQ(button->State(), ESelectionState::Disabled);
    harness.Tap(kOn);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(harness.ui.WasConsumed(0)) << "a locked button still covers what lies beneath";

    group->SetInteractable(true);
    harness.Tap(kOn);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickableTest, TellsTheWorldWhatItTook)
{
    harness.Down(kOff);
    harness.Down(kOn);
    harness.Move(kOff);
    harness.Up(kOff);
    harness.Frame();
    // The index is the event's place in the frame's queue. Event 0 pressed empty space and is free
    // for the world; event 1 pressed the button, and the move and release that follow belong to
    // that press even though they lie outside it.
    EXPECT_FALSE(harness.ui.WasConsumed(0));
    EXPECT_TRUE(harness.ui.WasConsumed(1));
    EXPECT_TRUE(harness.ui.WasConsumed(2)) << "a move of a press that began on the interface";
    EXPECT_TRUE(harness.ui.WasConsumed(3));
    EXPECT_FALSE(harness.ui.WasConsumed(4)) << "out of range";
    EXPECT_FALSE(harness.ui.IsPointerOverUi());

    harness.Move(kOn);
    harness.Frame();
    EXPECT_TRUE(harness.ui.IsPointerOverUi());
    // No pointer event follows, so the answer has to be worked out anew in a frame without input.
    button->Object().SetActive(false);
    harness.Frame();
    EXPECT_FALSE(harness.ui.IsPointerOverUi()) << "the interface moved away from a resting pointer";
}

TEST_F(ClickableTest, ListenersMayRemoveThemselvesWhileCalled)
{
    int once = 0;
    int id = 0;
    // The lambda captures id by reference, because AddListener returns it only after the lambda
    // has been made. By the time of the first click it holds the real id.
    id = button->OnClick().AddListener(
        [&]
        {
            ++once;
            button->OnClick().RemoveListener(id);
            button->OnClick().AddListener([&] { ++once; });
        });
    harness.Tap(kOn);
    EXPECT_EQ(once, 1) << "the added listener waits for the next click";
    harness.Tap(kOn);
    // The first listener is gone, so only the one it added ran: 1 + 1 = 2. The fixture's own
    // listener heard both taps.
    EXPECT_EQ(once, 2);
    EXPECT_EQ(clicks, 2);
}
}  // namespace
