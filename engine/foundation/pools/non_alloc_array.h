#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace VelmoEngine
{
// An array with a count of items in use: emptied and refilled without allocating, grown only
// when an Add asks for it. Indexes stay below MaxLenght.
template <typename T>
class CNonAllocArrayBase
{
public:
    explicit CNonAllocArrayBase(size_t size) : m_array(size) {}

    size_t Count() const { return m_count; }
    size_t MaxLenght() const { return m_array.size(); }

    T& operator[](size_t index)
    {
        assert(index < m_array.size());
        return m_array[index];
    }
    const T& operator[](size_t index) const
    {
        assert(index < m_array.size());
        return m_array[index];
    }

    // The items in use.
    T* begin() { return m_array.data(); }
    T* end() { return m_array.data() + m_count; }
    const T* begin() const { return m_array.data(); }
    const T* end() const { return m_array.data() + m_count; }

    // When full, resize doubles the capacity (an empty one becomes 1); without it the item is
    // dropped and the answer is false.
    bool Add(T item, bool resize)
    {
        if (m_count == m_array.size())
        {
            if (!resize)
            {
                Platform::CLog::Warning("Nedostatek místa v poli - objekt bude discártnut");
                return false;
            }
            Platform::CLog::Warning("Přeteklo pole - musí se resizovat");
            m_array.resize(std::max<size_t>(1, m_array.size() * 2));
        }
        m_array[m_count++] = std::move(item);
        return true;
    }

    // Keeps the storage and its items; only the count goes back to 0.
    void Clear() { m_count = 0; }

private:
    std::vector<T> m_array;
    size_t m_count = 0;
};

// The same for value items (in C++ one template serves both).
template <typename T>
using CStructNonAllocArray = CNonAllocArrayBase<T>;
}  // namespace VelmoEngine
