/*
 * Holds raw observer pointers, each paired with a life token when the observer is a component, and
 * walks them on a refresh. While the walk runs, Attach and Detach only queue their request, since
 * changing the vector would invalidate the loop's iterators. RefreshAll applies both queues once
 * the walk is over.
 */
#include "engine/foundation/events/subject.h"

#include <algorithm>

#include "platform/core/log.h"

namespace VelmoEngine
{
bool CSubject::SEntry::IsAlive() const
{
    // An observer that is not a component has no token to expire, so it counts as alive until it
    // is detached.
    if (!Tracked)
        return true;
    const auto token = Token.lock();
    return token && token->Alive;
}

CSubject::SEntry CSubject::MakeEntry(IObserver* observer)
{
    SEntry entry{observer};
    if (const auto* component = dynamic_cast<const Platform::CComponent*>(observer))
    {
        entry.Token = component->LifeToken();
        entry.Tracked = true;
    }
    return entry;
}

void CSubject::Attach(IObserver* observer)
{
    if (m_isRefreshing)
        m_attachWaitingList.push_back(observer);
    else
        m_observers.push_back(MakeEntry(observer));
}

void CSubject::Detach(IObserver* observer)
{
    if (m_isRefreshing)
        m_detachWaitingList.push_back(observer);
    else
        RemoveObserver(observer);
}

void CSubject::RemoveObserver(IObserver* observer)
{
    // Attach accepts duplicates, and this erases only the first match.
    const auto it = std::find_if(m_observers.begin(), m_observers.end(),
                                 [observer](const SEntry& entry) { return entry.Observer == observer; });
    if (it != m_observers.end())
        m_observers.erase(it);
}

void CSubject::RefreshAll()
{
    m_isRefreshing = true;
    for (const SEntry& entry : m_observers)
        if (entry.IsAlive())
            entry.Observer->Refresh();
    m_isRefreshing = false;
    std::erase_if(m_observers, [](const SEntry& entry) { return !entry.IsAlive(); });

    if (!m_attachWaitingList.empty() || !m_detachWaitingList.empty())
        Platform::CLog::Error(
            "Observer wanted to attach/detach to subject during refresh! May happen when one observer is "
            "child of "
            "another in hierarchy.",
            &Object());
    // Detaches go first whatever the order of the requests: an observer listed once that asked for
    // both ends up listed once, at the back.
    for (IObserver* observer : m_detachWaitingList)
        RemoveObserver(observer);
    m_detachWaitingList.clear();
    for (IObserver* observer : m_attachWaitingList)
        m_observers.push_back(MakeEntry(observer));
    m_attachWaitingList.clear();
}
}  // namespace VelmoEngine
