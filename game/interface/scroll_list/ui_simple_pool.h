#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <type_traits>

#include "game/interface/scroll_list/ui_simple_pool_object.h"

namespace Platform
{
class CObject;
}

namespace Grindvale
{
// Pool of scroll-list row objects, first freed first out. Objects are never destroyed by the pool;
// taking and giving back allocates nothing once the pool has made enough of them.
template <typename T>
class CUiSimplePool
{
    static_assert(std::is_base_of_v<IUiSimplePoolObject, T>, "pooled rows implement IUiSimplePoolObject");

public:
    // There is no copying of objects, so the template is a factory making one object under a parent.
    using Template = std::function<T*(Platform::CObject* parent)>;

    CUiSimplePool(Template rowTemplate, Platform::CObject* parent, int preloadInstances)
        : rowTemplate(std::move(rowTemplate)), parent(parent)
    {
        for (int i = 0; i < preloadInstances; ++i)
            if (T* item = Make())
                pool.push_back(item);
    }

    // Null only when the template makes nothing.
    T* Get()
    {
        T* item = nullptr;
        if (pool.empty())
            item = Make();
        else
        {
            item = pool.front();
            pool.pop_front();
        }
        if (item != nullptr)
            item->OnCollect();
        return item;
    }

    // Giving the same object back twice leaves it queued once.
    void Return(T* item)
    {
        if (item == nullptr)
            return;
        item->OnRecycle();
        if (std::find(pool.begin(), pool.end(), item) == pool.end())
            pool.push_back(item);
    }

    size_t FreeCount() const { return pool.size(); }

private:
    T* Make()
    {
        T* item = rowTemplate ? rowTemplate(parent) : nullptr;
        if (item != nullptr)
            item->Init();
        return item;
    }

    Template rowTemplate;
    Platform::CObject* parent = nullptr;
    std::deque<T*> pool;
};
}  // namespace Grindvale
