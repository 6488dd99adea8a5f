/*
 * Exercises delayed and deferred work: timers addressed by key, timers tied to a host component,
 * repeated calls, coroutines that report their end, and actions handed over from another thread.
 * Simulated time advances only through steps of the world, so tests queue work, step a known
 * number of frames and then read counters. Large increments such as 100 or 1000 mark actions that
 * must not run, or must run at a certain step, so a mistake shows in the sum.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/foundation/time/run_on_main_thread.h"
#include "engine/foundation/time/timer.h"
#include "engine/foundation/time/timer_extensions.h"
#include "platform/object/world.h"
#include "tests/common/allocation_counter.h"
#include "tests/common/log_capture.h"

namespace
{
using namespace VelmoEngine;

// Empty on purpose: timers and coroutines need a component to run on, and disabling it must stop
// them.
class CHost : public Platform::CComponent
{
};

class TimerTest : public ::testing::Test
{
protected:
    // Declared first because the initialisers of the two pointers below create their objects in
    // it.
    Platform::CWorld world;
    CTimer* timer = world.CreateObject("timer").AddComponent<CTimer>();
    CHost* host = world.CreateObject("host").AddComponent<CHost>();
    // With the default step, a delay of 0.25 is passed on the third frame, at 0.3.
    void Frames(int n, double dt = 0.1)
    {
        for (int i = 0; i < n; ++i)
            world.Step(dt);
    }
};

TEST_F(TimerTest, ZeroDelayRunsOnTheNextPassNotAtOnce)
{
    EXPECT_FALSE(timer->IsRunning());
    int runs = 0;
    timer->AddTimer([&] { ++runs; }, 0.0, true);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(TimerTest, ScaledTimersWaitForTheGameClockUnscaledOnesDoNot)
{
    int scaled = 0;
    int unscaled = 0;
    Frames(1);
    world.Clock().SetTimeScale(0.0);
    const std::string scaledKey = timer->AddTimer([&] { ++scaled; }, 0.5, true);
    timer->AddTimer([&] { ++unscaled; }, 0.5, false);
    Frames(10);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    // Ten frames went by with the game clock stopped, so none of the delay has been used up.
    EXPECT_DOUBLE_EQ(timer->GetRemainingTime(scaledKey), 0.5);
    world.Clock().SetTimeScale(1.0);
    // Six steps add 0.6, which passes the 0.5 delay with a step to spare.
    Frames(6);
    EXPECT_EQ(scaled, 1);
    // A key whose action has already run reports zero.
    EXPECT_EQ(timer->GetRemainingTime(scaledKey), 0.0);
}

TEST_F(TimerTest, StoppingAndManyDueTogether)
{
    Frames(1);
    int runs = 0;
    // Stopping an unknown key must neither fail nor disturb the timers queued afterwards.
    timer->StopTimer("no-such-key");
    for (int i = 0; i < 12; ++i)  // more than the initial room for due keys
        timer->AddTimer([&] { ++runs; }, 0.05, true);
    const std::string stoppedEarly = timer->AddTimer([&] { runs += 100; }, 0.05, true);
    timer->StopTimer(stoppedEarly);
    // The stopping action captures this by reference and is queued before the key is known; it
    // reads the value when it runs. With delays of 0.0 and 0.05, both timers fall due within the
    // one 0.1 frame.
    std::string stoppedInPass;
    // An action that stops a later due one in the same pass: the later one is skipped.
    timer->AddTimer([&] { timer->StopTimer(stoppedInPass); }, 0.0, true);
    stoppedInPass = timer->AddTimer([&] { runs += 1000; }, 0.05, true);
    Frames(1);
    EXPECT_EQ(runs, 12);
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(TimerTest, ThrowingActionIsLoggedAndDroppedNotRetried)
{
    PexoraTest::CLogCapture capture;
    Frames(1);
    int later = 0;
    timer->AddTimer([] { throw std::runtime_error("timer boom"); }, 0.0, true);
    // Queued behind the throwing action to show that the throw does not end the pass. The extra
    // frames would reveal a retry as a second log entry.
    timer->AddTimer([&] { ++later; }, 0.0, true);
    Frames(3);
    EXPECT_EQ(capture.Count("timer boom"), 1u);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(timer->QueuedCount(), 0u);
}

TEST_F(TimerTest, BehaviourTimerWithZeroDelayRunsAtOnceAndStopsWithItsOwner)
{
    int runs = 0;
    // Unlike a zero delay on the timer component, this runs the action inside the call, with no
    // frame in between.
    CTimerExtensionsForBehaviour::Timer(
        *host, [&] { ++runs; }, 0.0, true);
    EXPECT_EQ(runs, 1);

    CTimerExtensionsForBehaviour::Timer(
        *host, [&] { ++runs; }, 0.25, true);
    auto stopped = CTimerExtensionsForBehaviour::Timer(
        *host, [&] { runs += 100; }, 0.25, true);
    CTimerExtensionsForBehaviour::StopTimer(*host, stopped);
    Frames(4);
    // One run at once and one after 0.25 make 2; the stopped timer would have brought it to 102.
    EXPECT_EQ(runs, 2);

    CTimerExtensionsForBehaviour::Timer(
        *host, [&] { runs += 1000; }, 0.25, true);
    // Disabling the host drops its pending timer. Five frames pass 0.5, twice the delay, so the
    // action had ample time to show up.
    host->SetEnabled(false);
    Frames(5);
    EXPECT_EQ(runs, 2);
}

TEST_F(TimerTest, InvokerRepeatsWithPauses)
{
    int runs = 0;
    host->StartRoutine(CTimerExtensionsForBehaviour::Invoker([&] { ++runs; }, 0.0, 3, 0.2, true, false));
    // The first call comes while the routine is being started. The other two follow after pauses
    // of 0.2, and ten frames leave room for a fourth that must not come.
    EXPECT_EQ(runs, 1);
    Frames(10);
    EXPECT_EQ(runs, 3);
}

TEST_F(TimerTest, ExtendedCoroutineReportsTheThrowOnce)
{
    PexoraTest::CLogCapture capture;
    int doneCalls = 0;
    std::exception_ptr seen;
    // The coroutine lambda must capture nothing: its closure is a temporary that dies with this
    // statement, while the coroutine carries on for later frames and would read dead captures.
    CCoroutineExtension::StartExtendedCoroutine(
        *host,
        []() -> Platform::CRoutine
        {
            co_await Platform::NextFrame();
            co_await Platform::NextFrame();
            throw std::runtime_error("third step");
        }(),
        [&](std::exception_ptr e)
        {
            ++doneCalls;
            seen = e;
        });
    Frames(5);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_TRUE(seen != nullptr);
    EXPECT_TRUE(capture.Contains("Coroutine threw exception third step"));

    int finished = 0;
    CCoroutineExtension::StartExtendedCoroutine(
        *host, []() -> Platform::CRoutine { co_return; }(),
        [&](std::exception_ptr e) { finished += e ? 100 : 1; });
    // A routine that ends without waiting reports back before the call returns. The null exception
    // adds 1; an error would have added 100.
    EXPECT_EQ(finished, 1);
}

TEST(RunOnMainThreadTest, ActionsFromOtherThreadsRunOnceOnTheMainThread)
{
    Platform::CWorld world;
    auto* queue = world.CreateObject("main").AddComponent<CRunOnMainThread>();
    std::atomic<int> runs = 0;
    std::thread worker(
        [&]
        {
            for (int i = 0; i < 100; ++i)
                queue->AddAction([&] { ++runs; });
        });
    // Joining first guarantees that the hundred actions are queued before the first step, which
    // makes the exact count below possible.
    worker.join();
    // An action queued during a pass waits for the next one.
    queue->AddAction([&] { queue->AddAction([&] { runs += 1000; }); });
    // This pass runs the hundred actions and the outer one, which merely queues the inner. The
    // second pass adds the 1000, and the third shows that nothing runs twice.
    world.Step(0.1);
    EXPECT_EQ(runs, 100);
    world.Step(0.1);
    EXPECT_EQ(runs, 1100);
    world.Step(0.1);
    EXPECT_EQ(runs, 1100);
}
// The audio sources keep their end-of-clip keys: queueing into them and running the actions reuses
// the keys' and the queue's room.
TEST_F(TimerTest, KeptKeysAreRewrittenAndTheQueueReusedWithoutAllocating)
{
    std::string scaledKey;
    std::string unscaledKey;
    int runs = 0;
    const auto cycle = [&]
    {
        timer->AddTimer([&runs] { ++runs; }, 0.2, false, unscaledKey);
        timer->AddTimer([&runs] { ++runs; }, 0.1, true, scaledKey);
        Frames(3);
    };
    // A warm-up that lets the key strings and the queue reach their size, so that the second cycle
    // measures reuse alone.
    cycle();
    const std::string first = unscaledKey;
    size_t allocations = 0;
    {
        // Confined to this block, with the count copied out, so the assertions below lie outside
        // its lifetime.
        const PexoraTest::CAllocationCounter counter;
        cycle();
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(runs, 4);
    // At 36 characters a key does not fit the usual short-string buffer, so a fresh string per
    // cycle would have shown up as an allocation.
    EXPECT_EQ(unscaledKey.size(), 36u);
    EXPECT_NE(unscaledKey, first) << "a new key each time";
    EXPECT_FALSE(timer->IsRunning());
}
}  // namespace
