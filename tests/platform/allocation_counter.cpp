/*
 * Replaces the program's global new and delete with malloc and free and counts each request in one
 * shared counter. A caller reads the count before and after some code and takes the difference.
 */
#include "tests/platform/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
// Constant-initialised, so allocations made before main are counted correctly too.
std::atomic<size_t> g_allocations{0};

void* Allocate(std::size_t size)
{
    // Relaxed order is enough: the number must be right, but no other data depends on it.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for a size of 0, which would look like a failure.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
}  // namespace

namespace PexoraTest
{
size_t AllocationCount()
{
    return g_allocations.load(std::memory_order_relaxed);
}
}  // namespace PexoraTest

// Every plain form is replaced, so memory from new always goes back through free.
void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // Does not use Allocate, whose exception would end the program inside a noexcept function.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    // The call counts the request, so it is not counted here again.
    return operator new(size, tag);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
