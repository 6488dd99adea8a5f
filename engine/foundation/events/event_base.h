#pragma once

namespace VelmoEngine
{
// Base of the typed events. An event belongs to the part that raises it.
class CEventBase
{
public:
    // mustRemove tells readers whether listeners are expected to unsubscribe; the event itself
    // does not act on it.
    explicit CEventBase(bool mustRemove) : m_mustRemove(mustRemove) {}
    virtual ~CEventBase() = default;
    CEventBase(const CEventBase&) = delete;
    CEventBase& operator=(const CEventBase&) = delete;

    bool MustRemove() const { return m_mustRemove; }
    bool Disposed() const { return m_disposed; }

    virtual void RemoveAllListeners() = 0;

    // Removes every listener once; later registrations still work.
    void Dispose()
    {
        if (m_disposed)
            return;
        RemoveAllListeners();
        m_disposed = true;
    }

private:
    bool m_mustRemove;
    bool m_disposed = false;
};
}  // namespace VelmoEngine
