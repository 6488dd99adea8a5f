#include "engine/foundation/time/run_on_main_thread.h"

#include <exception>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace VelmoEngine
{
void CRunOnMainThread::AddAction(std::function<void()> action)
{
    std::lock_guard lock(m_lock);
    m_actionsToExecute.push_back(std::move(action));
}

void CRunOnMainThread::Tick()
{
    // Take exactly what is queued now and run it outside the lock: actions queued meanwhile wait
    // for the next pass, and nothing that ran is ever run again.
    {
        std::lock_guard lock(m_lock);
        m_running.swap(m_actionsToExecute);
    }
    for (std::function<void()>& action : m_running)
    {
        if (!action)
            continue;
        try
        {
            action();
        }
        catch (const std::exception& e)
        {
            Platform::CLog::Error(Platform::Format("Main-thread action threw: {0}", e.what()));
        }
    }
    m_running.clear();
}
}  // namespace VelmoEngine
