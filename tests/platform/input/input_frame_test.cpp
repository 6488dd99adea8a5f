/*
 * Checks how CInputFrame turns pointer, touch and key events into the state of one frame. Scripted
 * calls, or events posted to a window and polled, take effect only at the source's Update, which
 * also ends the edges of the update before. Held buttons and resting fingers carry over. Tests
 * keep one reference to Frame() across updates, so the source must change that frame in place.
 */
#include <gtest/gtest.h>

#include "platform/input/scripted_input_source.h"
#include "platform/input/window_input_source.h"
#include "platform/window/headless_window.h"

namespace
{
using Platform::CInputFrame;
using Platform::CScriptedInputSource;
using Platform::EInputEventType;
using Platform::SInputEvent;

// Presses and releases are edges of one frame; the held state carries over.
TEST(InputFrame, ButtonEdgesLastOneFrameAndAPressReleasedInTheSameFrameKeepsBothEdges)
{
    CScriptedInputSource source;
    source.PressButton(0, {10, 20});
    source.Update();
    const CInputFrame& frame = source.Frame();
    EXPECT_TRUE(frame.GetMouseButtonDown(0));
    EXPECT_FALSE(frame.GetMouseButtonUp(0));
    EXPECT_TRUE(frame.GetMouseButton(0));
    EXPECT_EQ(frame.MousePosition(), glm::vec2(10, 20));

    source.Update();
    EXPECT_FALSE(frame.GetMouseButtonDown(0));
    EXPECT_TRUE(frame.GetMouseButton(0)) << "still held";

    source.ReleaseButton(0, {30, 40});
    source.Update();
    EXPECT_TRUE(frame.GetMouseButtonUp(0));
    EXPECT_FALSE(frame.GetMouseButton(0));
    EXPECT_EQ(frame.MousePosition(), glm::vec2(30, 40));

    source.PressButton(1, {1, 1});
    source.ReleaseButton(1, {1, 1});
    source.Update();
    EXPECT_TRUE(frame.GetMouseButtonDown(1));
    EXPECT_TRUE(frame.GetMouseButtonUp(1));
    EXPECT_FALSE(frame.GetMouseButton(1));
    // Button 1's edges must not show up on button 0, which was released an update earlier.
    EXPECT_FALSE(frame.GetMouseButtonDown(0));
}

TEST(InputFrame, UnknownButtonsAndOtherKeysAreIgnored)
{
    CInputFrame frame;
    SInputEvent press;
    press.Type = EInputEventType::PointerDown;
    press.Button = 7;
    press.X = 5;
    frame.Apply(press);
    // Its Key stays at the default, which must not pass for the back key.
    SInputEvent key;
    key.Type = EInputEventType::KeyDown;
    frame.Apply(key);
    // Queries outside the known buttons answer false, including a negative index.
    for (int button : {-1, 3, 7})
        EXPECT_FALSE(frame.GetMouseButtonDown(button));
    EXPECT_FALSE(frame.GetBackKeyDown());
    EXPECT_EQ(frame.MousePosition().x, 5.0f) << "the pointer still moved";
}

TEST(InputFrame, FingersKeepTheirOrderAndLeaveWhenLifted)
{
    CScriptedInputSource source;
    source.TouchDown(7, {1, 1});
    source.TouchDown(3, {2, 2});
    source.TouchDown(9, {3, 3});
    source.TouchMove(3, {20, 20});
    source.Update();
    const CInputFrame& frame = source.Frame();
    ASSERT_EQ(frame.TouchCount(), 3);
    // The index is the order of going down and not the finger id: finger 3 went down second.
    EXPECT_EQ(frame.GetTouch(1).Position, glm::vec2(20, 20));

    // Lifting 7 out of 7, 3, 9 closes the gap, so 3 moves to index 0 and 9 to index 1.
    source.TouchUp(7, {1, 1});
    source.TouchUp(42, {0, 0});  // never went down
    source.Update();
    ASSERT_EQ(frame.TouchCount(), 2);
    EXPECT_EQ(frame.GetTouch(0).FingerId, 3);
    EXPECT_EQ(frame.GetTouch(1).FingerId, 9);
}

TEST(InputFrame, FingersBeyondTheLimitAreDropped)
{
    CScriptedInputSource source;
    // The last two fingers find no room. The move after the loop is for one of them, and it must
    // not bring that finger in.
    for (int finger = 0; finger < CInputFrame::kMaxTouches + 2; ++finger)
        source.TouchDown(finger, {0, 0});
    source.TouchMove(CInputFrame::kMaxTouches + 1, {5, 5});
    source.Update();
    EXPECT_EQ(source.Frame().TouchCount(), CInputFrame::kMaxTouches);
}

TEST(InputFrame, BackKeyEdges)
{
    CScriptedInputSource source;
    source.PressBack();
    source.Update();
    EXPECT_TRUE(source.Frame().GetBackKeyDown());
    EXPECT_FALSE(source.Frame().GetBackKeyUp());
    source.ReleaseBack();
    source.Update();
    EXPECT_FALSE(source.Frame().GetBackKeyDown());
    EXPECT_TRUE(source.Frame().GetBackKeyUp());
    source.Update();
    EXPECT_FALSE(source.Frame().GetBackKeyUp());
}

TEST(WindowInputSource, ReadsTheWindowsLastPoll)
{
    Platform::CHeadlessWindow window;
    Platform::CWindowInputSource source(window);
    // Button is left at its default, which counts as button 0.
    SInputEvent press;
    press.Type = EInputEventType::PointerDown;
    press.X = 12;
    press.Y = 34;
    window.PostInput(press);
    SInputEvent back;
    back.Type = EInputEventType::KeyUp;
    back.Key = Platform::EKeyCode::Back;
    window.PostInput(back);
    // Poll must come before Update: it hands over the posted events, and the source then reads
    // that batch.
    window.Poll();
    source.Update();
    EXPECT_TRUE(source.Frame().GetMouseButtonDown(0));
    EXPECT_TRUE(source.Frame().GetBackKeyUp());
    EXPECT_EQ(source.Frame().MousePosition(), glm::vec2(12, 34));
    EXPECT_EQ(source.ScreenSize().Width, window.Size().Width);

    // This poll finds nothing new, so the edge ends, but the button stays held because no release
    // was posted.
    window.Poll();
    source.Update();
    EXPECT_FALSE(source.Frame().GetMouseButtonDown(0));
    EXPECT_TRUE(source.Frame().GetMouseButton(0));
}
}  // namespace
