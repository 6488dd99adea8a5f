#include "engine/foundation/time/timer.h"

#include <algorithm>
#include <exception>

#include "platform/core/format.h"
#include "platform/core/guid.h"
#include "platform/core/log.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
void CTimer::OnCreate()
{
    SetEnabled(!m_actions.empty());
}

double CTimer::Now(bool useTimescale) const
{
    const Platform::CFrameClock& clock = Platform::CWorld::Current().Clock();
    return useTimescale ? clock.Time() : clock.UnscaledTime();
}

std::vector<std::pair<std::string, CTimer::SQueuedAction>>::iterator CTimer::Find(const std::string& key)
{
    return std::find_if(m_actions.begin(), m_actions.end(),
                        [&](const auto& entry) { return entry.first == key; });
}

std::string CTimer::AddTimer(std::function<void()> action, double delay, bool useTimescale)
{
    std::string key = Platform::NewGuid();
    m_actions.emplace_back(key, SQueuedAction{std::move(action), Now(useTimescale) + delay, useTimescale});
    SetEnabled(true);
    return key;
}

void CTimer::StopTimer(const std::string& key)
{
    if (key.empty())
        return;
    auto it = Find(key);
    if (it != m_actions.end())
        m_actions.erase(it);
    SetEnabled(!m_actions.empty());
}

double CTimer::GetRemainingTime(const std::string& key) const
{
    auto it = std::find_if(m_actions.begin(), m_actions.end(),
                           [&](const auto& entry) { return entry.first == key; });
    if (it == m_actions.end())
        return 0.0;
    return std::max(it->second.executionTime - Now(it->second.useTimescale), 0.0);
}

void CTimer::Clear()
{
    m_actions.clear();
    SetEnabled(false);
}

void CTimer::Tick()
{
    const Platform::CFrameClock& clock = Platform::CWorld::Current().Clock();
    const double scaledNow = clock.Time();
    const double unscaledNow = clock.UnscaledTime();

    m_actionsToExecute.Clear();
    for (const auto& [key, queued] : m_actions)
        if ((queued.useTimescale ? scaledNow : unscaledNow) >= queued.executionTime)
            m_actionsToExecute.Add(key, true);

    for (const std::string& key : m_actionsToExecute)
    {
        auto it = Find(key);
        if (it == m_actions.end())
            continue;  // an earlier action of this pass stopped it
        std::function<void()> action = std::move(it->second.action);
        m_actions.erase(it);
        if (!action)
            continue;
        // A throwing action is dropped, not retried every frame.
        try
        {
            action();
        }
        catch (const std::exception& e)
        {
            Platform::CLog::Error(Platform::Format("Timer action threw: {0}", e.what()));
        }
        catch (...)
        {
            Platform::CLog::Error("Timer action threw");
        }
    }
    SetEnabled(!m_actions.empty());
}
}  // namespace VelmoEngine
