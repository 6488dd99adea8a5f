#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/pools/pool_by_kind.h"
#include "game/model/config/enum_table.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/component.h"
#include "platform/object/object.h"
#include "platform/object/world.h"

namespace Pexora
{
// One kind's items: the template they are cloned from and how many are cloned at Init.
template <typename TEnum>
struct SFloatingCanvasData
{
    TEnum Type{};
    // An object template path ("Floating/HealthPlayer") whose root carries the item of this kind.
    std::string Template;
    int Size = 0;  // [Limit: >= 0]
};

// Pool of floating items of the kinds of TEnum on the canvas above the manager. Items are handed out by
// Spawn and updated once per frame in LateTick; a return asked for during the frame (an item may ask
// from its own update) is applied after every item was updated. TObject derives from
// CUiFloatingCanvas<TEnum>.
template <typename TEnum, typename TObject>
class CUiFloatingCanvasManager : public Platform::CComponent
{
public:
    static constexpr size_t kActiveCapacity = 50;
    // Items cloned at once when a kind runs dry.
    static constexpr int kGrowth = 2;

    // Designer data: each kind once, cloned in this order.
    std::vector<SFloatingCanvasData<TEnum>> data;

    // Builds the pool and clones every kind's first items.
    virtual void Init()
    {
        pool.emplace([this](TEnum type) { return Clone(type); }, kGrowth);
        items.clear();
        active.clear();
        active.reserve(kActiveCapacity);
        releaseQueue.clear();
        releaseQueue.reserve(kActiveCapacity);
        for (const SFloatingCanvasData<TEnum>& entry : data)
            pool->AddKind(entry.Type, entry.Size);
    }
    bool IsInitialised() const { return pool.has_value(); }

    // A free item of the kind, shown and updated from the next LateTick; null (logged) for a kind
    // without a template.
    TObject* Spawn(TEnum type)
    {
        if (!pool || !pool->Contains(type))
        {
            Platform::CLog::Error(Platform::Format("{0} is unknown", EnumName(type)), &Object());
            return nullptr;
        }
        TObject* item = pool->Get(type);
        if (item != nullptr)
            active.push_back(item);
        return item;
    }
    // Asks for the return of the handed-out item with that handle; any other handle is ignored.
    void Return(int index)
    {
        if (TObject* item = FindActive(index))
            releaseQueue.push_back(item);
    }
    // Asks for the return of the item, unchecked.
    void Return(TObject* item) { releaseQueue.push_back(item); }
    // Every handed-out item back at once; returns asked for earlier are fulfilled by it, so an item
    // spawned again before the frame's LateTick stays with its new user.
    void Release()
    {
        for (TObject* item : active)
            Enqueue(item, false);
        active.clear();
        releaseQueue.clear();
    }

    // The handed-out item with that handle, or null.
    TObject* FindActive(int index) const
    {
        const auto found = std::find_if(active.begin(), active.end(),
                                        [index](const TObject* item) { return item->Index() == index; });
        return found != active.end() ? *found : nullptr;
    }
    const std::vector<TObject*>& ActiveObjects() const { return active; }
    // Every item cloned so far, by handle.
    const std::vector<TObject*>& Items() const { return items; }

protected:
    void LateTick() override
    {
        if (!pool)
            return;
        // Returns only queue up during the walk, so the active set holds still.
        for (size_t i = 0, count = active.size(); i < count; ++i)
            active[i]->UpdateObject();
        for (size_t i = 0, count = releaseQueue.size(); i < count; ++i)
            Enqueue(releaseQueue[i], true);
        releaseQueue.clear();
    }

private:
    // A new item of the kind under the manager; null (logged) when its template is missing or serves
    // another kind.
    TObject* Clone(TEnum type)
    {
        const auto entry = std::find_if(
            data.begin(), data.end(), [type](const SFloatingCanvasData<TEnum>& d) { return d.Type == type; });
        TObject* item = World().template InstantiateWith<TObject>(entry->Template, &Object());
        if (item == nullptr || item->Type() != type)
        {
            Platform::CLog::Error(Platform::Format("{0}: the template \"{1}\" makes no item of this kind",
                                                   EnumName(type), entry->Template),
                                  &Object());
            if (item != nullptr)
                World().Destroy(&item->Object());
            return nullptr;
        }
        item->InitObject(static_cast<int>(items.size()));
        items.push_back(item);
        return item;
    }

    void Enqueue(TObject* item, bool remove)
    {
        const TEnum type = item->Type();
        if (pool->IsWaiting(type, item))
        {
            Platform::CLog::Error(Platform::Format("{0} is already present", EnumName(type)), &Object());
            return;
        }
        if (remove)
            std::erase(active, item);
        if (!pool->Contains(type))
        {
            Platform::CLog::Error(Platform::Format("{0} is unknown", EnumName(type)), &Object());
            return;
        }
        pool->Return(type, item);
    }

    std::optional<CPoolByKind<TEnum, TObject>> pool;
    std::vector<TObject*> items;
    std::vector<TObject*> active;
    std::vector<TObject*> releaseQueue;
};
}  // namespace Pexora
