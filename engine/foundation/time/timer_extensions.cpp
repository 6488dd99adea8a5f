#include "engine/foundation/time/timer_extensions.h"

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
double CTimerExtensionsForBehaviour::GetDeltaTime(bool useTimeScale)
{
    const Platform::CFrameClock& clock = Platform::CWorld::Current().Clock();
    return useTimeScale ? clock.DeltaTime() : clock.UnscaledDeltaTime();
}

Platform::CRoutine CTimerExtensionsForBehaviour::Invoker(std::function<void()> pAction, double pDelay,
                                                         int pCount, double pPause, bool pUseTimeScale,
                                                         bool pInfinite)
{
    double currentTimer = 0.0;
    while (currentTimer < pDelay)
    {
        currentTimer += GetDeltaTime(pUseTimeScale);
        co_await Platform::NextFrame();
    }
    if (pAction)
        pAction();
    currentTimer = 0.0;
    pCount -= 1;
    while (pCount > 0 || pInfinite)
    {
        if (currentTimer < pPause)
            currentTimer += GetDeltaTime(pUseTimeScale);
        else
        {
            pCount -= 1;
            currentTimer = 0.0;
            if (pAction)
                pAction();
        }
        co_await Platform::NextFrame();
    }
}

Platform::CRoutineHandle CTimerExtensionsForBehaviour::Timer(Platform::CComponent& component,
                                                             std::function<void()> action, double delay,
                                                             bool useTimeScale)
{
    return component.StartRoutine(Invoker(std::move(action), delay, 1, 0.0, useTimeScale, false));
}

void CTimerExtensionsForBehaviour::StopTimer(Platform::CComponent& component,
                                             Platform::CRoutineHandle routine)
{
    component.StopRoutine(routine);
}

namespace
{
Platform::CRoutine Guarded(Platform::CRoutine inner, std::function<void(std::exception_ptr)> done)
{
    std::exception_ptr failure;
    try
    {
        co_await std::move(inner);
    }
    catch (const std::exception& e)
    {
        Platform::CLog::Error(Platform::Format("Coroutine threw exception {0}", e.what()));
        failure = std::current_exception();
    }
    catch (...)
    {
        Platform::CLog::Error(Platform::Format("Coroutine threw exception {0}", "unknown"));
        failure = std::current_exception();
    }
    if (done)
        done(failure);
}
}  // namespace

Platform::CRoutineHandle CCoroutineExtension::StartExtendedCoroutine(
    Platform::CComponent& component, Platform::CRoutine routine, std::function<void(std::exception_ptr)> done)
{
    return component.StartRoutine(Guarded(std::move(routine), std::move(done)));
}
}  // namespace VelmoEngine
