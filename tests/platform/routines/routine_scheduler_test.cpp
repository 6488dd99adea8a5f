/*
 * Checks the scheduler that walks running routines once a frame: what happens to routines started
 * during the walk, to those whose owner ends or is inactive, and how much a step allocates. Two
 * hosts in one world let a test tell the effect on one owner from the effect on another. Most
 * checks count steps, where starting a routine already gives the first one and each world step
 * gives one more.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/world.h"
#include "tests/common/allocation_counter.h"

namespace
{
using Platform::CRoutine;
using Platform::CRoutineHandle;

class CHost : public Platform::CComponent
{
};

// Never ends by itself and writes to the caller's counter, so it must be stopped, or no longer
// stepped, before that counter goes out of scope.
CRoutine CountFrames(int& steps)
{
    for (;;)
    {
        ++steps;
        co_await Platform::NextFrame();
    }
}

class RoutineSchedulerTest : public ::testing::Test
{
protected:
    Platform::CWorld world;
    Platform::CRoutineScheduler& scheduler = world.Routines();
    CHost* host = world.CreateObject("host").AddComponent<CHost>();
    CHost* other = world.CreateObject("other").AddComponent<CHost>();
};

// A wait that is over at once would let a routine started mid-walk step twice in one frame if the
// walk reached it; it must wait for the next walk.
TEST_F(RoutineSchedulerTest, ARoutineStartedDuringTheWalkTakesItsNextStepOnTheNextWalk)
{
    std::vector<std::string> log;
    auto started = [](std::vector<std::string>& out) -> CRoutine
    {
        out.push_back("started:first");
        // Held in a local, so it lives in the coroutine's frame for as long as the wait may ask
        // it.
        auto always = [] { return true; };
        co_await Platform::WaitUntil(always);
        out.push_back("started:second");
    };
    scheduler.Start(*host,
                    [](CHost& owner, std::vector<std::string>& out, auto factory) -> CRoutine
                    {
                        // Puts the start below inside the scheduler's walk; without this wait it
                        // would happen during the outer Start call.
                        co_await Platform::NextFrame();
                        out.push_back("starter");
                        owner.StartRoutine(factory(out));
                    }(*other, log, started));

    world.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"starter", "started:first"}));
    world.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"starter", "started:first", "started:second"}));
}

TEST_F(RoutineSchedulerTest, EndingTheOwnerStopsOnlyItsOwnRoutines)
{
    struct SCase
    {
        const char* Name;
        void (*End)(Platform::CWorld&, CHost&);
    };
    const SCase cases[] = {
        {"component disabled", [](Platform::CWorld&, CHost& h) { h.SetEnabled(false); }},
        {"component destroyed", [](Platform::CWorld& w, CHost& h) { w.Destroy(&h); }},
        {"object destroyed", [](Platform::CWorld& w, CHost& h) { w.Destroy(&h.Object()); }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        CHost* doomed = world.CreateObject("doomed").AddComponent<CHost>();
        int doomedSteps = 0;
        int otherSteps = 0;
        const CRoutineHandle doomedRoutine = doomed->StartRoutine(CountFrames(doomedSteps));
        const CRoutineHandle otherRoutine = other->StartRoutine(CountFrames(otherSteps));
        world.Step(0.1);

        c.End(world, *doomed);
        world.Step(0.1);  // destroys apply at the end of this frame, after its routine steps
        // Read only after the ending frame, because an owner being destroyed still gets its
        // routine step in that frame.
        const int stepsAtEnd = doomedSteps;
        world.Step(0.1);
        world.Step(0.1);

        EXPECT_FALSE(scheduler.IsRunning(doomedRoutine));
        EXPECT_EQ(doomedSteps, stepsAtEnd);
        EXPECT_TRUE(scheduler.IsRunning(otherRoutine));
        // One step at the start plus the four frames of this round.
        EXPECT_EQ(otherSteps, 5);
        // The counter belongs to this round of the loop; left running, the routine would write to
        // it after its lifetime.
        scheduler.Stop(otherRoutine);
    }
}

TEST_F(RoutineSchedulerTest, AnOwnerThatIsNotActiveStartsNothing)
{
    int steps = 0;
    host->SetEnabled(false);
    const CRoutineHandle handle = scheduler.Start(*host, CountFrames(steps));
    EXPECT_FALSE(handle.Valid());
    EXPECT_FALSE(scheduler.IsRunning(handle));
    // Not even the first step ran, which also shows that calling CountFrames only creates the
    // routine.
    EXPECT_EQ(steps, 0);
}

TEST_F(RoutineSchedulerTest, WarmRoutineStepsAllocateNothing)
{
    int frames = 0;
    int waits = 0;
    host->StartRoutine(CountFrames(frames));
    other->StartRoutine(
        [](int& n) -> CRoutine
        {
            for (;;)
            {
                co_await Platform::Wait(0.25);
                ++n;
            }
        }(waits));
    // Warm-up: 0.5 s is enough for the 0.25 s wait to end and be set again, so first-time
    // allocations happen before counting.
    for (int i = 0; i < 5; ++i)
        world.Step(0.1);

    size_t allocations = 0;
    {
        // Lives in its own scope around the steps alone, so allocations made by the checks below
        // are not counted.
        const PexoraTest::CAllocationCounter counter;
        for (int i = 0; i < 20; ++i)
            world.Step(0.1);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    // One step at the start, 5 in the warm-up and 20 while counting.
    EXPECT_EQ(frames, 26);
    EXPECT_GT(waits, 5);
}
}  // namespace
