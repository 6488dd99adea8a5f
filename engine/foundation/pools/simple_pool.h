#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/foundation/pools/ring_queue.h"
#include "engine/foundation/pools/simple_poolable.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/object/object.h"

namespace VelmoEngine
{
// How a pool makes its rows. There is no copying of objects, so a template is a factory that
// builds one row object under the given parent (null: a scene root) and answers its T component.
template <typename T>
struct SSimplePoolTemplate
{
    std::function<T*(Platform::CObject* parent)> Make;
    // Where the template's rows go when the pool has no main parent.
    Platform::CObject* Parent = nullptr;
};

// A maker of rows other than the template's own factory (it may wrap or replace it).
template <typename T>
class IObjectInstatiator
{
public:
    virtual ~IObjectInstatiator() = default;
    virtual T* Instantiate(const SSimplePoolTemplate<T>& rowTemplate, Platform::CObject* parent) = 0;
};

template <typename T>
struct SSimplePoolItem
{
    T* item = nullptr;
    bool isNewItem = false;  // never handed out before: set it up
};

// Pool of reusable rows (list rows, markers). Rows are handed out enabled and taken back
// disabled, first freed first out; they are never destroyed by the pool. Handing rows out and
// back allocates nothing once the pool has enough rows. Main thread only.
template <typename T>
class CSimplePool
{
    static_assert(std::is_base_of_v<Platform::CComponent, T> && std::is_base_of_v<ISimplePoolable, T>,
                  "pooled rows are components implementing ISimplePoolable");

public:
    CSimplePool(SSimplePoolTemplate<T> rowTemplate, int initialPoolSize, Platform::CObject* parent = nullptr,
                IObjectInstatiator<T>* objectInstatiator = nullptr)
        : m_mainParent(parent)
    {
        LivePools()[m_id] = this;
        Init({std::move(rowTemplate)}, initialPoolSize, objectInstatiator);
    }
    CSimplePool(const CSimplePool&) = delete;
    CSimplePool& operator=(const CSimplePool&) = delete;
    ~CSimplePool() { LivePools().erase(m_id); }

    // Rows of each template go under the main parent, or the template's own parent without one.
    // Makes initialPoolSize rows, each free and new once its first disable completes.
    void Init(std::vector<SSimplePoolTemplate<T>> templates, int initialPoolSize,
              IObjectInstatiator<T>* objectInstatiator)
    {
        m_templates = std::move(templates);
        m_objectInstatiator = objectInstatiator;
        m_rowsParentHolders.clear();
        for (const SSimplePoolTemplate<T>& rowTemplate : m_templates)
            m_rowsParentHolders.push_back(m_mainParent != nullptr ? m_mainParent : rowTemplate.Parent);
        for (int i = 0; i < initialPoolSize; ++i)
            if (T* row = GetNewRow())
                BeginDisable(row, true);
    }

    SSimplePoolItem<T> Get()
    {
        SSimplePoolItem<T> answer;
        while (!m_freeItems.Empty() && answer.item == nullptr)
        {
            const SEntry entry = m_freeItems.Pop();
            answer = {entry.Row.Get(), entry.IsNew};  // a row destroyed meanwhile reads as null
        }
        if (answer.item == nullptr)
            answer = {GetNewRow(), true};
        if (answer.item == nullptr)
            return {};
        answer.item->Enable();
        m_usedItems.push_back(answer.item);
        return answer;
    }

    // Takes a handed-out row back. A row that is not out (returned twice, or not this pool's)
    // is reported and left alone, so it can never sit in the free queue twice.
    void Return(T* row)
    {
        const auto it = std::find(m_usedItems.begin(), m_usedItems.end(), row);
        if (it == m_usedItems.end())
        {
            Platform::CLog::Warning(
                Platform::Format("CSimplePool: \"{0}\" is not handed out by this pool - ignored",
                                 row != nullptr ? row->Name() : std::string("null")));
            return;
        }
        m_usedItems.erase(it);
        BeginDisable(row, false);
    }

    // Makes a row from a template picked at random.
    T* GetNewRow()
    {
        if (m_templates.empty())
        {
            Platform::CLog::Error("CSimplePool: no row template to make a row from");
            return nullptr;
        }
        const int count = static_cast<int>(m_templates.size());
        const auto index = static_cast<size_t>(count == 1 ? 0 : Platform::CRandom::Shared().Range(0, count));
        const SSimplePoolTemplate<T>& rowTemplate = m_templates[index];
        Platform::CObject* parent = m_rowsParentHolders[index];
        T* row = nullptr;
        if (m_objectInstatiator != nullptr)
            row = m_objectInstatiator->Instantiate(rowTemplate, parent);
        else if (rowTemplate.Make)
            row = rowTemplate.Make(parent);
        if (row == nullptr)
        {
            Platform::CLog::Error("CSimplePool: the row template made no row");
            return nullptr;
        }
        if (auto* initable = dynamic_cast<ISimplePoolInitable*>(row))
            initable->PoolInit();
        return row;
    }

    const std::vector<T*>& UsedItems() const { return m_usedItems; }
    size_t FreeCount() const { return m_freeItems.Count(); }

private:
    struct SEntry
    {
        Platform::CHandle<T> Row;
        bool IsNew = false;
    };

    // Disables complete after the pool may be gone (a closing animation), so the callback finds
    // its pool by id rather than by pointer. It holds two words: std::function keeps it inline.
    static std::unordered_map<uint64_t, CSimplePool*>& LivePools()
    {
        static std::unordered_map<uint64_t, CSimplePool*> pools;
        return pools;
    }
    static uint64_t NextId()
    {
        static uint64_t next = 1;
        return next++;
    }

    void BeginDisable(T* row, bool isNew)
    {
        m_disabling.push_back({row, isNew});
        const uint64_t id = m_id;
        row->Disable(
            [id, row]
            {
                const auto pool = LivePools().find(id);
                if (pool != LivePools().end())
                    pool->second->OnDisabled(row);
            });
    }

    void OnDisabled(T* row)
    {
        const auto it = std::find_if(m_disabling.begin(), m_disabling.end(),
                                     [row](const SEntry& entry) { return entry.Row.Get() == row; });
        if (it == m_disabling.end())
            return;  // completed twice: it is free already
        m_freeItems.Push(*it);
        m_disabling.erase(it);
    }

    uint64_t m_id = NextId();
    std::vector<SSimplePoolTemplate<T>> m_templates;
    std::vector<Platform::CObject*> m_rowsParentHolders;
    Platform::CObject* m_mainParent = nullptr;
    IObjectInstatiator<T>* m_objectInstatiator = nullptr;
    CRingQueue<SEntry> m_freeItems;
    std::vector<SEntry> m_disabling;
    std::vector<T*> m_usedItems;
};
}  // namespace VelmoEngine
