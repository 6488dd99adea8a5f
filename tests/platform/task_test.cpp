/*
 * Checks that routines waiting on a task carry on in a world step after the task was completed,
 * with a result or with an error. Copies of a task share one state: the routines and the worker
 * thread hold copies, while the test keeps the originals.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "platform/object/world.h"
#include "platform/routines/task.h"

namespace
{
class CHost : public Platform::CComponent
{
};

TEST(TaskTest, RoutineResumesOnTheMainThreadOnceAWorkerCompletesIt)
{
    Platform::CWorld world;
    auto* host = world.CreateObject("host").AddComponent<CHost>();
    Platform::CTask<int> task;
    int seen = 0;
    std::string failure;
    // The lambda captures nothing and takes its state as parameters, because parameters are copied
    // into the coroutine frame. Captures would live in the temporary lambda object, which is gone
    // once this statement ends.
    host->StartRoutine(
        [](Platform::CTask<int> t, int& out) -> Platform::CRoutine
        {
            co_await t.Wait();
            out = t.Result();
        }(task, seen));
    Platform::CTask<int> failing;
    host->StartRoutine(
        [](Platform::CTask<int> t, std::string& out) -> Platform::CRoutine
        {
            try
            {
                // A task completed with an error throws it here, out of the wait.
                co_await t.Wait();
            }
            catch (const std::exception& e)
            {
                out = e.what();
            }
        }(failing, failure));

    world.Step(0.016);
    EXPECT_EQ(seen, 0);
    // Joining at once means the result is set before the next step, so the outcome does not depend
    // on thread timing.
    std::thread([task] { task.SetResult(42); }).join();
    failing.SetError(std::make_exception_ptr(std::runtime_error("no service")));
    failing.SetResult(1);  // a second completion is ignored
    world.Step(0.016);
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(failure, "no service");
    EXPECT_TRUE(failing.IsDone());
    EXPECT_TRUE(failing.Error() != nullptr);
    EXPECT_TRUE(failing.Failed());
}
}  // namespace
