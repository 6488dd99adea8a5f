#pragma once

#include <vector>

#include "engine/foundation/pools/ring_queue.h"

namespace VelmoEngine
{
// Shared pool of empty lists of T, so that code needing a scratch list per call (an event's
// snapshot of its listeners) reuses one and keeps its capacity. Main thread only.
template <typename T>
class CGenericListsPool
{
public:
    static std::vector<T> GetList()
    {
        auto& free = FreeLists();
        return free.Empty() ? std::vector<T>() : free.Pop();
    }

    static void ReturnAndClearList(std::vector<T>&& list)
    {
        list.clear();
        FreeLists().Push(std::move(list));
    }

    static size_t FreeCount() { return FreeLists().Count(); }

private:
    static CRingQueue<std::vector<T>>& FreeLists()
    {
        static CRingQueue<std::vector<T>> lists;
        return lists;
    }
};
}  // namespace VelmoEngine
