/*
 * Checks the behaviour of routines, coroutines owned by a component and advanced by the world's
 * frames. Starting one runs it up to its first wait; world steps then resume it when that wait is
 * over. The tests record progress through references to their own locals, so those must outlive
 * the routine's last step. Waiting, nesting, errors and stopping are looked at in turn.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/object/world.h"
#include "tests/common/log_capture.h"

namespace
{
using Platform::CRoutine;

// An empty component, there only to own routines.
class CHost : public Platform::CComponent
{
};

class RoutineTest : public ::testing::Test
{
protected:
    Platform::CWorld world;
    CHost* host = world.CreateObject("host").AddComponent<CHost>();
    std::vector<std::string> log;
};

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOneStepPerFrame)
{
    // The lambda captures nothing and takes the list as a parameter. Captures would live in the
    // temporary lambda object, which is gone when the routine resumes, while parameters are kept
    // in the coroutine's frame.
    host->StartRoutine(
        [](std::vector<std::string>& out) -> CRoutine
        {
            out.push_back("start");
            co_await Platform::NextFrame();
            out.push_back("frame1");
            co_await Platform::NextFrame();
            out.push_back("frame2");
        }(log));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    world.Step(0.1);
    EXPECT_EQ(log.back(), "frame1");
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "frame1", "frame2"}));
}

TEST_F(RoutineTest, ScaledWaitsStandStillWhileTheGameClockIsPaused)
{
    bool scaledDone = false;
    bool unscaledDone = false;
    host->StartRoutine(
        [](bool& done) -> CRoutine
        {
            co_await Platform::Wait(0.5);
            done = true;
        }(scaledDone));
    host->StartRoutine(
        [](bool& done) -> CRoutine
        {
            co_await Platform::WaitUnscaled(0.5);
            done = true;
        }(unscaledDone));
    world.Clock().SetTimeScale(0.0);
    // Ten steps of 0.1 are one unscaled second, well past the 0.5 wait, while the scaled clock
    // gains nothing.
    for (int i = 0; i < 10; ++i)
        world.Step(0.1);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(unscaledDone);
    world.Clock().SetTimeScale(1.0);
    // Six steps give 0.6 s; five would land right on 0.5, where rounding could decide the result.
    for (int i = 0; i < 6; ++i)
        world.Step(0.1);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, NestedRoutinesAndExceptionsReachTheOuterRoutine)
{
    auto inner = [](std::vector<std::string>& out) -> CRoutine
    {
        out.push_back("inner");
        co_await Platform::NextFrame();
        throw std::runtime_error("boom");
    };
    host->StartRoutine(
        [](std::vector<std::string>& out, auto innerFactory) -> CRoutine
        {
            try
            {
                // The inner routine starts within this await, so "inner" is logged before
                // StartRoutine returns. Its throw one frame later comes out of the same
                // expression, inside the try.
                co_await innerFactory(out);
            }
            catch (const std::exception& e)
            {
                out.push_back(std::string("caught ") + e.what());
            }
        }(log, inner));
    EXPECT_EQ(log, (std::vector<std::string>{"inner"}));
    world.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "caught boom"}));
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutines)
{
    PexoraTest::CLogCapture capture;
    int steps = 0;
    auto handle = host->StartRoutine(
        [](int& n) -> CRoutine
        {
            for (;;)
            {
                ++n;
                co_await Platform::NextFrame();
            }
        }(steps));
    world.Step(0.1);
    EXPECT_TRUE(world.IsRoutineRunning(handle));
    host->Object().SetActive(false);
    EXPECT_FALSE(world.IsRoutineRunning(handle));
    world.Step(0.1);
    world.Step(0.1);
    // One count at the start and one in the first frame; the two frames after the deactivation add
    // none.
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndAnUncaughtThrowIsLogged)
{
    PexoraTest::CLogCapture capture;
    Platform::CRoutineHandle self;
    int steps = 0;
    self = host->StartRoutine(
        [](CHost& owner, Platform::CRoutineHandle& me, int& n) -> CRoutine
        {
            // The first part runs inside StartRoutine, before its result is assigned to self.
            // Waiting a frame makes sure the handle, taken by reference, is filled in when it is
            // used.
            co_await Platform::NextFrame();
            ++n;
            // Stopping itself does not cut the routine off here; it runs on to the next wait and
            // is not resumed from there, so steps ends at 1.
            owner.StopRoutine(me);
            co_await Platform::NextFrame();
            ++n;
        }(*host, self, steps));
    host->StartRoutine(
        []() -> CRoutine
        {
            co_await Platform::NextFrame();
            throw std::runtime_error("bad step");
        }());
    for (int i = 0; i < 4; ++i)
        world.Step(0.1);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(capture.Contains("bad step"));
}
}  // namespace
