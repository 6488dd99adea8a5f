/*
 * Checks that a headless window collects actions and hands them over at the next poll. App events
 * and input events come in separate lists, and each poll replaces what the one before reported.
 * Pause and focus also have a current state, which decides whether a repeated call is reported.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/window/headless_window.h"

namespace
{
using Platform::CHeadlessWindow;
using Platform::EAppEvent;
using Platform::EInputEventType;
using Platform::SInputEvent;

TEST(HeadlessWindow, ReportsEachActionOnTheNextPollOnly)
{
    CHeadlessWindow window;
    window.Minimise();
    window.PostInput({EInputEventType::PointerDown, 0, Platform::EKeyCode::None, 0, 10.0f, 20.0f});
    window.Restore();
    window.Close();
    EXPECT_TRUE(window.Events().AppEvents().empty()) << "nothing is reported before the poll";

    window.Poll();
    // Minimising is reported as a pause, restoring as a resume and closing as a request to quit,
    // in the order of the calls.
    EXPECT_EQ(window.Events().AppEvents(),
              (std::vector<EAppEvent>{EAppEvent::Pause, EAppEvent::Resume, EAppEvent::QuitRequest}));
    ASSERT_EQ(window.Events().InputEvents().size(), 1u);
    EXPECT_EQ(window.Events().InputEvents()[0].Type, EInputEventType::PointerDown);
    EXPECT_EQ(window.Events().InputEvents()[0].Y, 20.0f);

    window.Poll();
    EXPECT_TRUE(window.Events().AppEvents().empty());
    EXPECT_TRUE(window.Events().InputEvents().empty());
}

// A game that starts on screen and in focus hears only about changes, however often they are repeated.
TEST(HeadlessWindow, PauseAndFocusAreReportedOnlyWhenTheyChange)
{
    CHeadlessWindow window;
    // These two calls match the starting state, so they must add no event.
    window.Restore();
    window.SetFocus(true);
    window.Minimise();
    window.Minimise();
    window.SetFocus(false);
    window.SetFocus(false);
    window.Restore();
    window.SetFocus(true);
    window.Poll();

    EXPECT_EQ(window.Events().AppEvents(),
              (std::vector<EAppEvent>{EAppEvent::Pause, EAppEvent::FocusLost, EAppEvent::Resume,
                                      EAppEvent::FocusGained}));
    EXPECT_FALSE(window.Events().Paused());
    EXPECT_TRUE(window.Events().Focused());
}
}  // namespace
