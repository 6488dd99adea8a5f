#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/routines/routine.h"

namespace Platform
{
// A result that arrives later, possibly from another thread. Routines await it with
// co_await task.Wait() and then read Result() or Error() on the main thread.
template <typename T>
class CTask
{
public:
    CTask() : m_state(std::make_shared<SState>()) {}

    bool IsDone() const { return m_state->Done.load(std::memory_order_acquire); }
    bool Failed() const { return IsDone() && m_state->Error != nullptr; }
    std::exception_ptr Error() const { return IsDone() ? m_state->Error : nullptr; }
    // The value once done without error.
    const T& Result() const { return *m_state->Value; }

    // Completes the task; only the first completion counts.
    void SetResult(T value) const
    {
        std::lock_guard lock(m_state->Mutex);
        if (m_state->Done.load(std::memory_order_relaxed))
            return;
        m_state->Value = std::move(value);
        m_state->Done.store(true, std::memory_order_release);
    }
    void SetError(std::exception_ptr error) const
    {
        std::lock_guard lock(m_state->Mutex);
        if (m_state->Done.load(std::memory_order_relaxed))
            return;
        m_state->Error = std::move(error);
        m_state->Done.store(true, std::memory_order_release);
    }

    // Waits until done, then rethrows a failure inside the awaiting routine.
    CRoutine Wait() const
    {
        auto state = m_state;
        auto done = [state] { return state->Done.load(std::memory_order_acquire); };
        co_await WaitUntil(done);
        std::exception_ptr error = state->Error;  // rethrow a copy; the task keeps its error
        if (error)
            std::rethrow_exception(error);
    }

    static CTask FromResult(T value)
    {
        CTask task;
        task.SetResult(std::move(value));
        return task;
    }

private:
    struct SState
    {
        std::mutex Mutex;
        std::atomic<bool> Done{false};
        std::optional<T> Value;
        std::exception_ptr Error;
    };
    std::shared_ptr<SState> m_state;
};

// A task with no value.
struct SNoResult
{
};
using CVoidTask = CTask<SNoResult>;
}  // namespace Platform
