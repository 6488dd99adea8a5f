#pragma once

#include <cstddef>

namespace PexoraTest
{
// Number of operator new calls made by this program so far (the test binary replaces the global
// allocation functions to count them).
size_t AllocationCount();
}  // namespace PexoraTest
