#pragma once

#include <cstddef>

namespace PexoraTest
{
// Counts the heap allocations (every operator new) made on this thread while it lives, to prove a
// hot path allocates nothing once warm. Linking it replaces the global operator new of the binary.
class CAllocationCounter
{
public:
    CAllocationCounter();
    ~CAllocationCounter();
    CAllocationCounter(const CAllocationCounter&) = delete;
    CAllocationCounter& operator=(const CAllocationCounter&) = delete;

    size_t Count() const { return m_count; }

private:
    size_t m_count = 0;
    size_t* m_previous = nullptr;
};
}  // namespace PexoraTest
