#pragma once

#include <cstddef>
#include <vector>

#include "engine/foundation/pools/ring_queue.h"
#include "platform/core/log.h"

namespace Pexora
{
// Pool of reusable scene objects of one kind: every object ever added, and those ready for use, oldest
// first. The objects belong to the world; they are made once and never destroyed during play, so the
// pool keeps plain pointers. T implements IQueueComponent.
template <typename T>
class CDataQueue
{
public:
    explicit CDataQueue(size_t size) { items.reserve(size); }

    // A newly made object joins the pool, hidden and reset.
    void Add(T* item)
    {
        item->OnEnqueue();
        items.push_back(item);
        availableItems.Push(item);
    }

    // An object handed out earlier comes back; one already waiting here is refused (false, logged), as
    // queueing it twice would hand it out to two users.
    bool Enqueue(T* item)
    {
        if (availableItems.Contains(item))
        {
            Platform::CLog::Error("An object already waiting in its pool was returned to it again");
            return false;
        }
        item->OnEnqueue();
        availableItems.Push(item);
        return true;
    }

    // The oldest ready object, shown; null when none is ready.
    T* Dequeue()
    {
        if (availableItems.Empty())
            return nullptr;
        T* item = availableItems.Pop();
        item->OnDequeue();
        return item;
    }

    bool IsEmpty() const { return availableItems.Empty(); }
    // Whether the object waits here for use.
    bool IsWaiting(T* item) const { return availableItems.Contains(item); }
    size_t AvailableCount() const { return availableItems.Count(); }
    // Every object made for this pool, handed out or not.
    const std::vector<T*>& Items() const { return items; }

private:
    VelmoEngine::CRingQueue<T*> availableItems;
    std::vector<T*> items;
};
}  // namespace Pexora
