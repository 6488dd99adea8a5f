/*
 * Replaces the global operator new and delete of the binary with versions over malloc and free
 * that raise a counter when the calling thread has one set. CAllocationCounter sets it for its
 * lifetime, so counters must end on their own thread, in reverse order of their start.
 */
#include "tests/common/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace
{
thread_local size_t* t_counter = nullptr;

void* Allocate(std::size_t size, std::size_t alignment)
{
    // Raised before the memory is obtained, so a failed attempt counts too.
    if (t_counter != nullptr)
        ++*t_counter;
    // malloc(0) may return null, which the callers would take for lack of memory.
    if (size == 0)
        size = 1;
    void* memory = nullptr;
    // malloc already aligns for max_align_t. Greater alignments need posix_memalign, whose memory
    // free also accepts, so every delete below can be the same.
    if (alignment <= alignof(std::max_align_t))
        memory = std::malloc(size);
    else if (posix_memalign(&memory, alignment, size) != 0)
        memory = nullptr;
    return memory;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment)
{
    if (void* memory = Allocate(size, alignment))
        return memory;
    throw std::bad_alloc();
}
}  // namespace

namespace PexoraTest
{
// Keeps the outer counter before replacing it. Nested counters do not add up: with 2 counted
// outside and 3 inside, the outer one still says 2.
CAllocationCounter::CAllocationCounter() : m_previous(t_counter)
{
    t_counter = &m_count;
}

CAllocationCounter::~CAllocationCounter()
{
    t_counter = m_previous;
}
}  // namespace PexoraTest

void* operator new(std::size_t size)
{
    return AllocateOrThrow(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size)
{
    return AllocateOrThrow(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
// The nothrow forms hand back null on failure; throwing out of a noexcept function would end the
// program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size, alignof(std::max_align_t));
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
void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
