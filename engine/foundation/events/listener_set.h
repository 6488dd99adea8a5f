#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace VelmoEngine
{
// A set that remembers where each item went: items are walked in the order they were added,
// except that an item added after removals takes the most recently vacated place.
// Adding, removing and finding are constant-time.
template <typename T, typename Hash>
class CListenerSet
{
public:
    void Reserve(size_t count)
    {
        m_slots.reserve(count);
        m_indexOf.reserve(count);
    }

    bool Contains(const T& item) const { return m_indexOf.contains(item); }
    size_t Count() const { return m_indexOf.size(); }

    // False when the item was already in the set.
    bool Add(const T& item)
    {
        if (Contains(item))
            return false;
        size_t index = m_slots.size();
        if (m_vacated.empty())
            m_slots.emplace_back(item);
        else
        {
            index = m_vacated.back();
            m_vacated.pop_back();
            m_slots[index] = item;
        }
        m_indexOf.emplace(item, index);
        return true;
    }

    bool Remove(const T& item)
    {
        const auto it = m_indexOf.find(item);
        if (it == m_indexOf.end())
            return false;
        m_slots[it->second].reset();
        m_vacated.push_back(it->second);
        m_indexOf.erase(it);
        return true;
    }

    void Clear()
    {
        m_slots.clear();
        m_vacated.clear();
        m_indexOf.clear();
    }

    // Appends the items in walking order.
    void CopyTo(std::vector<T>& out) const
    {
        for (const std::optional<T>& slot : m_slots)
            if (slot)
                out.push_back(*slot);
    }

    // Writes the items in walking order into the first Count() places of out, which holds as many.
    void CopyTo(std::span<T> out) const
    {
        size_t next = 0;
        for (const std::optional<T>& slot : m_slots)
            if (slot)
                out[next++] = *slot;
    }

private:
    std::vector<std::optional<T>> m_slots;
    std::vector<size_t> m_vacated;  // most recently vacated last
    std::unordered_map<T, size_t, Hash> m_indexOf;
};
}  // namespace VelmoEngine
