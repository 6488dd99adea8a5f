#pragma once

#include <exception>
#include <stdexcept>

#include "engine/foundation/config/singleton.h"
#include "platform/routines/task.h"

namespace VelmoEngine
{
// Runs the routines behind the asynchronous operations of plain objects, which own no component,
// on one object kept across scene loads, so that what they await continues on the main thread.
class CTaskRunner : public CSingleton<CTaskRunner>
{
public:
    static CSingletonAttribute SingletonAttribute() { return {"", true}; }

    // Starts body, whose first step runs at once; body completes task itself, and an exception it
    // throws fails task instead. With no world to run in, task fails at once.
    template <typename T>
    static void Run(Platform::CRoutine body, Platform::CTask<T> task)
    {
        CTaskRunner* runner = Platform::CWorld::HasCurrent() ? Instance() : nullptr;
        if (runner == nullptr)
        {
            task.SetError(std::make_exception_ptr(std::runtime_error("No world runs the task")));
            return;
        }
        runner->StartRoutine(Complete(std::move(body), std::move(task)));
    }

private:
    template <typename T>
    static Platform::CRoutine Complete(Platform::CRoutine body, Platform::CTask<T> task)
    {
        try
        {
            co_await std::move(body);
        }
        catch (...)
        {
            task.SetError(std::current_exception());
        }
    }
};
}  // namespace VelmoEngine
