#pragma once

#include <exception>
#include <functional>

#include "platform/object/component.h"
#include "platform/routines/routine.h"

namespace VelmoEngine
{
// Delayed and repeated actions as routines of a component: they stop with the component.
class CTimerExtensionsForBehaviour
{
public:
    // Runs the action once after delay seconds; a delay of 0 runs it inside this call.
    static Platform::CRoutineHandle Timer(Platform::CComponent& component, std::function<void()> action,
                                          double delay, bool useTimeScale);
    // Stops the routine; its action does not run.
    static void StopTimer(Platform::CComponent& component, Platform::CRoutineHandle routine);
    // Runs the action after delay, then count - 1 more times pause seconds apart (for ever if infinite).
    static Platform::CRoutine Invoker(std::function<void()> pAction, double pDelay, int pCount, double pPause,
                                      bool pUseTimeScale, bool pInfinite);
    static double GetDeltaTime(bool useTimeScale);
};

// Runs a routine with its exceptions caught and a completion callback.
class CCoroutineExtension
{
public:
    // done gets null when the routine finished, or the exception a step threw (after it is logged).
    static Platform::CRoutineHandle StartExtendedCoroutine(Platform::CComponent& component,
                                                           Platform::CRoutine routine,
                                                           std::function<void(std::exception_ptr)> done);
};
}  // namespace VelmoEngine
