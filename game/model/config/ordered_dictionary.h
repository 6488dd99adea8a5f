#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Pexora
{
// A small map that enumerates its entries in the order they were first added, so the save file lists
// the player's currencies, units and records in a stable order. Lookups walk the entries: the player
// data holds a few dozen at most.
template <typename TKey, typename TValue>
class COrderedDictionary
{
public:
    using Entry = std::pair<TKey, TValue>;

    explicit COrderedDictionary(std::size_t capacity = 0) { m_entries.reserve(capacity); }

    TValue* Find(const TKey& key) { return FindValue(*this, key); }
    const TValue* Find(const TKey& key) const { return FindValue(*this, key); }
    bool Contains(const TKey& key) const { return Find(key) != nullptr; }

    // False, and nothing changes, when the key is already used.
    bool TryAdd(const TKey& key, TValue value)
    {
        if (Contains(key))
            return false;
        m_entries.emplace_back(key, std::move(value));
        return true;
    }
    // Replaces the value in place, or adds it at the end.
    TValue& Set(const TKey& key, TValue value)
    {
        if (TValue* existing = Find(key))
            return *existing = std::move(value);
        return m_entries.emplace_back(key, std::move(value)).second;
    }
    bool Remove(const TKey& key)
    {
        const auto found = FindEntry(*this, key);
        if (found == m_entries.end())
            return false;
        m_entries.erase(found);
        return true;
    }
    void Clear() { m_entries.clear(); }

    std::size_t Count() const { return m_entries.size(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    template <typename TSelf>
    static auto FindEntry(TSelf& self, const TKey& key)
    {
        return std::find_if(self.m_entries.begin(), self.m_entries.end(),
                            [&key](const Entry& entry) { return entry.first == key; });
    }
    template <typename TSelf>
    static auto FindValue(TSelf& self, const TKey& key)
    {
        const auto found = FindEntry(self, key);
        return found == self.m_entries.end() ? nullptr : &found->second;
    }

    std::vector<Entry> m_entries;
};
}  // namespace Pexora
