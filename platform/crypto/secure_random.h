#pragma once

#include <cstdint>
#include <span>

namespace Platform
{
// Cryptographically strong random bytes from the system's generator.
class CSecureRandom
{
public:
    // False when the generator cannot deliver; the bytes are then not to be used.
    static bool Fill(std::span<std::uint8_t> bytes);
};
}  // namespace Platform
