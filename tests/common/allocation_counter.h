#pragma once

#include <cstddef>

namespace PexoraTest
{
// Counts heap allocations made on this thread since it was made, to show that a warmed-up hot
// path allocates nothing. Linking tests/common replaces the global operator new to count.
class CAllocationCounter
{
public:
    CAllocationCounter();
    size_t Count() const;

private:
    size_t m_start;
};
}  // namespace PexoraTest
