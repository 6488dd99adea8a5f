#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace VelmoEngine
{
// First-in-first-out queue over one reused buffer: once it has grown to its working size, pushing
// and popping never allocate (std::deque allocates and frees blocks as it cycles).
template <typename T>
class CRingQueue
{
public:
    bool Empty() const { return m_count == 0; }
    size_t Count() const { return m_count; }

    void Push(T item)
    {
        if (m_count == m_items.size())
            Grow();
        m_items[(m_head + m_count) % m_items.size()] = std::move(item);
        ++m_count;
    }

    bool Contains(const T& item) const
    {
        for (size_t i = 0; i < m_count; ++i)
            if (m_items[(m_head + i) % m_items.size()] == item)
                return true;
        return false;
    }

    // The queue must not be empty.
    T Pop()
    {
        T item = std::move(m_items[m_head]);
        m_head = (m_head + 1) % m_items.size();
        --m_count;
        return item;
    }

private:
    static constexpr size_t kMinCapacity = 4;

    void Grow()
    {
        std::vector<T> grown(std::max(kMinCapacity, m_items.size() * 2));
        for (size_t i = 0; i < m_count; ++i)
            grown[i] = std::move(m_items[(m_head + i) % m_items.size()]);
        m_items.swap(grown);
        m_head = 0;
    }

    std::vector<T> m_items;
    size_t m_head = 0;
    size_t m_count = 0;
};
}  // namespace VelmoEngine
