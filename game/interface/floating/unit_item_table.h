#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace Pexora
{
// Which floating item follows which unit: unit Index to item Index, room for 50 made once, so
// recording and dropping during play allocate nothing.
class CUnitItemTable
{
public:
    static constexpr size_t kCapacity = 50;

    CUnitItemTable() { entries.reserve(kCapacity); }

    void Add(int unit, int item) { entries.emplace_back(unit, item); }
    std::optional<int> Find(int unit) const
    {
        for (const auto& [u, item] : entries)
            if (u == unit)
                return item;
        return std::nullopt;
    }
    void Remove(int unit)
    {
        std::erase_if(entries, [unit](const std::pair<int, int>& entry) { return entry.first == unit; });
    }
    template <typename F>
    void ForEachItem(F&& visit) const
    {
        for (const auto& entry : entries)
            visit(entry.second);
    }
    void Clear() { entries.clear(); }
    size_t Count() const { return entries.size(); }

private:
    std::vector<std::pair<int, int>> entries;
};
}  // namespace Pexora
