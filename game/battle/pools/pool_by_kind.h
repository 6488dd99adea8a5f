#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <utility>

#include "game/battle/pools/data_queue.h"
#include "game/model/config/enum_table.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Pexora
{
// One pool of reusable scene objects per kind, filled by a maker and grown when a kind runs dry. The
// objects belong to the world and live for the whole run. TItem implements IQueueComponent.
template <typename TKind, typename TItem>
class CPoolByKind
{
public:
    // A new object of the kind, set up for its pool; null (logged by the maker) when none can be made.
    using Maker = std::function<TItem*(TKind kind)>;

    // growth: objects made at once when a kind's pool is empty. [Limit: >= 1]
    CPoolByKind(Maker maker, int growth) : make(std::move(maker)), growth(growth) {}

    // Opens the kind's pool and fills it with size objects.
    void AddKind(TKind kind, int size)
    {
        const auto pool = pools.emplace(kind, CDataQueue<TItem>(static_cast<size_t>(size))).first;
        Instantiate(*pool, size);
    }

    bool Contains(TKind kind) const { return pools.contains(kind); }

    // A ready object of the kind, shown; null for a kind without a pool or when none could be made.
    TItem* Get(TKind kind)
    {
        const auto pool = pools.find(kind);
        if (pool == pools.end())
            return nullptr;
        if (pool->second.IsEmpty())
            Instantiate(*pool, growth);
        return pool->second.Dequeue();
    }

    // An object handed out earlier back into its kind's pool; false (logged) when it is waiting there
    // already or its kind has no pool.
    bool Return(TKind kind, TItem* item)
    {
        const auto pool = pools.find(kind);
        if (pool == pools.end())
        {
            Platform::CLog::Error(
                Platform::Format("An object of {0}, a kind without a pool, was returned", EnumName(kind)));
            return false;
        }
        return pool->second.Enqueue(item);
    }

    // Whether the object waits in its kind's pool, so returning it again would be refused.
    bool IsWaiting(TKind kind, TItem* item) const
    {
        const auto pool = pools.find(kind);
        return pool != pools.end() && pool->second.IsWaiting(item);
    }

    // The kind's pool, or null.
    const CDataQueue<TItem>* Find(TKind kind) const
    {
        const auto pool = pools.find(kind);
        return pool != pools.end() ? &pool->second : nullptr;
    }

    // Every object made, handed out or not, kind by kind.
    template <typename F>
    void ForEach(F&& visit) const
    {
        for (const auto& [kind, pool] : pools)
            for (TItem* item : pool.Items())
                visit(item);
    }

private:
    void Instantiate(std::pair<const TKind, CDataQueue<TItem>>& pool, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            TItem* item = make(pool.first);
            if (item == nullptr)
                return;
            pool.second.Add(item);
        }
    }

    std::map<TKind, CDataQueue<TItem>> pools;
    Maker make;
    int growth;
};
}  // namespace Pexora
