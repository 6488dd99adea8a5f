#pragma once

#include <memory>
#include <vector>

#include "engine/foundation/events/observer_interfaces.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
// Keeps a list of observers and tells each to refresh. Attaching or detaching while it is
// refreshing waits until the refresh ends. Observers that are components and were destroyed are
// skipped and dropped, so a subject never calls into a dead object.
class CSubject : public Platform::CComponent, public ISubject
{
public:
    void Attach(IObserver* observer) override;
    virtual void Detach(IObserver* observer);
    virtual void RefreshAll();

    size_t ObserverCount() const { return m_observers.size(); }

private:
    struct SEntry
    {
        IObserver* Observer = nullptr;
        std::weak_ptr<Platform::SLifeToken> Token;  // empty for observers that are not components
        bool Tracked = false;

        bool IsAlive() const;
    };

    static SEntry MakeEntry(IObserver* observer);
    void RemoveObserver(IObserver* observer);

    std::vector<SEntry> m_observers;
    bool m_isRefreshing = false;
    std::vector<IObserver*> m_attachWaitingList;
    std::vector<IObserver*> m_detachWaitingList;
};
}  // namespace VelmoEngine
