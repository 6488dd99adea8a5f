#pragma once

#include <cstdint>
#include <string_view>

namespace Platform
{
// FNV-1a of a name: the ids of animator states and parameters and of shader properties. Stable across
// runs and platforms, so ids can be kept in tables and made at compile time.
constexpr int NameHash(std::string_view name)
{
    uint32_t hash = 2166136261u;
    for (const char c : name)
    {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}
}  // namespace Platform
