/*
 * Each entry owns the outermost coroutine of a started routine, and a step resumes the innermost
 * one it is waiting in. Stepping can re-enter the scheduler, since a routine may start or stop
 * others or itself. Entries are therefore addressed by index and erased only when no walk or step
 * is using those indexes.
 */
#include "platform/routines/routine_scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/component.h"

namespace Platform
{
CRoutineHandle CRoutineScheduler::Start(CComponent& owner, CRoutine routine)
{
    // A refused routine is still owned by the parameter, which destroys its frame on return.
    if (!routine.Valid() || owner.IsDestroyed() || !owner.IsActiveAndEnabled())
        return {};
    const uint64_t id = m_nextId++;
    m_routines.push_back({id, &owner, routine.Release(), false});
    StepOne(m_routines.size() - 1);
    if (m_walkDepth == 0 && m_running.empty())
        Compact();
    // The id is returned even if the routine ended in its first step; IsRunning then answers
    // false.
    return {id};
}

bool CRoutineScheduler::StepOne(size_t index)
{
    SRoutineEntry& entry = m_routines[index];
    if (entry.Stopped || !entry.Root)
        return false;
    CRoutine::Handle innermost = entry.Root;
    // Child links lead to the routine that actually suspended; its wait decides for the whole
    // chain.
    while (innermost.promise().Child)
        innermost = innermost.promise().Child;
    if (!innermost.promise().Wait.IsSatisfied(m_clock))
        return true;
    innermost.promise().Wait = {};
    const uint64_t id = entry.Id;
    m_running.push_back(id);
    innermost.resume();
    m_running.pop_back();
    // The vector may have grown while the routine ran.
    SRoutineEntry& after = m_routines[index];
    // An inner routine's exception is rethrown into the one awaiting it, so only what the root
    // left uncaught arrives here.
    if (after.Root && after.Root.done())
    {
        if (after.Root.promise().Exception)
        {
            try
            {
                std::rethrow_exception(after.Root.promise().Exception);
            }
            catch (const std::exception& e)
            {
                CLog::Error(Format("Routine of {0} threw: {1}", after.Owner->Name(), e.what()));
            }
            catch (...)
            {
                CLog::Error(Format("Routine of {0} threw", after.Owner->Name()));
            }
        }
        after.Stopped = true;
    }
    // Also covers a routine that stopped itself during the step, when Release could not yet
    // destroy it.
    if (after.Stopped)
        Release(after);
    return true;
}

void CRoutineScheduler::StepAll()
{
    // The depth keeps a Start made by a routine from compacting the list under this loop.
    ++m_walkDepth;
    const size_t count = m_routines.size();  // routines started during the walk ran their first step already
    for (size_t i = 0; i < count; ++i)
        StepOne(i);
    --m_walkDepth;
    if (m_walkDepth == 0)
        Compact();
}

void CRoutineScheduler::Release(SRoutineEntry& entry)
{
    entry.Stopped = true;
    if (!entry.Root)
        return;
    if (std::find(m_running.begin(), m_running.end(), entry.Id) != m_running.end())
        return;  // still on the stack; released once its step returns
    CRoutine::Handle root = entry.Root;
    // Cleared before destroying, so a destructor in the frame that calls Stop finds nothing left
    // to release. Destroying the root also destroys the inner routines its frame owns.
    entry.Root = {};
    root.destroy();
}

void CRoutineScheduler::Compact()
{
    std::erase_if(m_routines, [](const SRoutineEntry& e) { return !e.Root; });
}

void CRoutineScheduler::Stop(CRoutineHandle handle)
{
    for (SRoutineEntry& entry : m_routines)
        if (entry.Id == handle.Id && handle.Valid())
        {
            Release(entry);
            return;
        }
}

void CRoutineScheduler::StopAll(const CComponent& owner)
{
    for (size_t i = 0; i < m_routines.size(); ++i)
        if (m_routines[i].Owner == &owner)
            Release(m_routines[i]);
}

bool CRoutineScheduler::IsRunning(CRoutineHandle handle) const
{
    // A routine stopped in the middle of its step counts as not running, although its frame still
    // exists.
    for (const SRoutineEntry& entry : m_routines)
        if (entry.Id == handle.Id && handle.Valid())
            return !entry.Stopped && entry.Root;
    return false;
}
}  // namespace Platform
