#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/foundation/events/action.h"
#include "engine/foundation/events/event_base.h"
#include "engine/foundation/events/listener_set.h"
#include "engine/foundation/pools/generic_lists_pool.h"

namespace VelmoEngine
{
// Typed multicast event with no, one or two payload values: CEvent<>, CEvent<T>, CEvent<T1, T2>.
//
// Each listener is registered at most once. Invoke calls a snapshot of the listeners from the
// last registered to the first, so listeners may add or remove listeners meanwhile: one removed
// during the walk is still called if not yet reached, one added is first called next time.
// Invoke allocates nothing: a few listeners are snapshot on the stack, more into a list of the
// shared list pool, which keeps it for the next time.
// Main thread only.
template <typename... Args>
class CEvent final : public CEventBase
{
    static_assert(sizeof...(Args) <= 2, "events carry at most two payload values");

public:
    using Listener = CAction<Args...>;

    explicit CEvent(bool mustRemove = true, int initialSizeToPreallocate = 0) : CEventBase(mustRemove)
    {
        if (initialSizeToPreallocate > 0)
            m_listeners.Reserve(static_cast<size_t>(initialSizeToPreallocate));
    }
    ~CEvent() override { Dispose(); }

    void AddListener(const Listener& listener) { m_listeners.Add(listener); }
    void RemoveListener(const Listener& listener) { m_listeners.Remove(listener); }
    void RemoveAllListeners() override { m_listeners.Clear(); }
    bool HasListener(const Listener& listener) const { return m_listeners.Contains(listener); }
    size_t ListenerCount() const { return m_listeners.Count(); }

    CEvent& operator+=(const Listener& listener) requires(sizeof...(Args) <= 1)
    {
        AddListener(listener);
        return *this;
    }
    CEvent& operator-=(const Listener& listener) requires(sizeof...(Args) == 1)
    {
        RemoveListener(listener);
        return *this;
    }

    // Each listener gets its own copy of the payload. A listener's exception leaves at once and
    // the listeners not yet reached are not called.
    void Invoke(const Args&... args)
    {
        const size_t count = m_listeners.Count();
        if (count == 0)
            return;
        // Most events have a listener or two: their snapshot skips the pool's list.
        if (count <= kStackSnapshot)
        {
            std::array<Listener, kStackSnapshot> snapshot;
            const std::span<Listener> listeners = std::span(snapshot).first(count);
            m_listeners.CopyTo(listeners);
            Call(listeners, args...);
            return;
        }
        std::vector<Listener> snapshot = CGenericListsPool<Listener>::GetList();
        m_listeners.CopyTo(snapshot);
        Call(snapshot, args...);
        CGenericListsPool<Listener>::ReturnAndClearList(std::move(snapshot));
    }

private:
    static constexpr size_t kStackSnapshot = 4;

    static void Call(std::span<const Listener> snapshot, const Args&... args)
    {
        for (size_t i = snapshot.size(); i-- > 0;)
            if (snapshot[i])
                snapshot[i](args...);
    }

    CListenerSet<Listener, typename Listener::SHash> m_listeners;
};
}  // namespace VelmoEngine
