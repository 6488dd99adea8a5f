/*
 * Each wait function packs a condition into an awaiter; co_await stores it in the routine's
 * promise, where the scheduler tests it before resuming.
 */
#include "platform/routines/routine.h"

#include "platform/object/world.h"
#include "platform/time/frame_clock.h"

namespace Platform
{
bool SRoutineWait::IsSatisfied(const CFrameClock& clock) const
{
    switch (Kind)
    {
        case EKind::None: return true;
        // A wait begun in frame 10 holds until frame 11, even if routines are stepped again within
        // frame 10.
        case EKind::NextFrame: return clock.FrameCount() > Frame;
        case EKind::ScaledSeconds: return clock.Time() >= Target;
        case EKind::UnscaledSeconds: return clock.UnscaledTime() >= Target;
        // An empty predicate counts as satisfied, so the routine is not held forever.
        case EKind::Until: return !Predicate || Predicate();
    }
    return true;
}

namespace RoutineDetail
{
void SWaitAwaiter::await_suspend(CRoutine::Handle h)
{
    h.promise().Wait = std::move(Wait);
}
}  // namespace RoutineDetail

namespace
{
// The target is fixed when the awaiter is made: Wait(2.0) at clock time 10.5 ends at 12.5. Zero or
// negative seconds still suspend, but pass the next check.
RoutineDetail::SWaitAwaiter MakeWait(SRoutineWait::EKind kind, double seconds)
{
    const CFrameClock& clock = CWorld::Current().Clock();
    SRoutineWait wait;
    wait.Kind = kind;
    wait.Frame = clock.FrameCount();
    if (kind == SRoutineWait::EKind::ScaledSeconds)
        wait.Target = clock.Time() + seconds;
    else if (kind == SRoutineWait::EKind::UnscaledSeconds)
        wait.Target = clock.UnscaledTime() + seconds;
    return {std::move(wait)};
}
}  // namespace

RoutineDetail::SWaitAwaiter NextFrame()
{
    return MakeWait(SRoutineWait::EKind::NextFrame, 0.0);
}

RoutineDetail::SWaitAwaiter Wait(double scaledSeconds)
{
    return MakeWait(SRoutineWait::EKind::ScaledSeconds, scaledSeconds);
}

RoutineDetail::SWaitAwaiter WaitUnscaled(double seconds)
{
    return MakeWait(SRoutineWait::EKind::UnscaledSeconds, seconds);
}

RoutineDetail::SWaitAwaiter WaitUntil(std::function<bool()> predicate)
{
    auto awaiter = MakeWait(SRoutineWait::EKind::Until, 0.0);
    awaiter.Wait.Predicate = std::move(predicate);
    return awaiter;
}
}  // namespace Platform
