#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Platform
{
class CFrameClock;

// What a routine waits on between its steps.
struct SRoutineWait
{
    enum class EKind
    {
        None,       // run the next step at the next routine phase
        NextFrame,  // run again in a later frame than the one it waited in
        ScaledSeconds,
        UnscaledSeconds,
        Until,  // run again once the predicate answers true
    };
    EKind Kind = EKind::None;
    double Target = 0.0;  // clock value to reach for the second waits
    uint64_t Frame = 0;   // frame in which the wait began
    std::function<bool()> Predicate;

    bool IsSatisfied(const CFrameClock& clock) const;
};

// A time-sliced routine: a C++20 coroutine owned by a component and stepped once per frame.
// Inside one, co_await NextFrame(), Wait(s), WaitUnscaled(s), WaitUntil(pred) or another CRoutine
// (the inner routine runs its first step at once and the outer one resumes when it ends).
// GCC 12 destroys a lambda written inside a co_await expression twice: bind it to a local first
// (auto ready = [..] {..}; co_await WaitUntil(ready);).
class CRoutine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        SRoutineWait Wait;
        std::exception_ptr Exception;
        Handle Child;   // inner routine being awaited, if any
        Handle Parent;  // routine awaiting this one, if any

        CRoutine get_return_object() { return CRoutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept
        {
            struct SFinal
            {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle self) noexcept
                {
                    Handle parent = self.promise().Parent;
                    if (parent)
                    {
                        parent.promise().Child = {};
                        return parent;
                    }
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return SFinal{};
        }
        void return_void() {}
        void unhandled_exception() { Exception = std::current_exception(); }
    };

    CRoutine() = default;
    explicit CRoutine(Handle handle) : m_handle(handle) {}
    CRoutine(CRoutine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    CRoutine& operator=(CRoutine&& other) noexcept
    {
        if (this != &other)
        {
            Destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    CRoutine(const CRoutine&) = delete;
    CRoutine& operator=(const CRoutine&) = delete;
    ~CRoutine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(m_handle); }
    bool Done() const { return !m_handle || m_handle.done(); }
    Handle Release() { return std::exchange(m_handle, {}); }

    // Awaiting a routine from another routine nests it.
    bool await_ready() const noexcept { return Done(); }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept
    {
        auto parent = Handle::from_address(awaiting.address());
        parent.promise().Child = m_handle;
        m_handle.promise().Parent = parent;
        return m_handle;
    }
    void await_resume()
    {
        if (m_handle && m_handle.promise().Exception)
            std::rethrow_exception(m_handle.promise().Exception);
    }

private:
    void Destroy()
    {
        if (m_handle)
            m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

// Identifies a started routine so that its owner can stop it.
struct CRoutineHandle
{
    uint64_t Id = 0;
    bool Valid() const { return Id != 0; }
    bool operator==(const CRoutineHandle&) const = default;
};

namespace RoutineDetail
{
struct SWaitAwaiter
{
    SRoutineWait Wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(CRoutine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace RoutineDetail

RoutineDetail::SWaitAwaiter NextFrame();
RoutineDetail::SWaitAwaiter Wait(double scaledSeconds);
RoutineDetail::SWaitAwaiter WaitUnscaled(double seconds);
RoutineDetail::SWaitAwaiter WaitUntil(std::function<bool()> predicate);
}  // namespace Platform
