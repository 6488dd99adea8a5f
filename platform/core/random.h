#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace Platform
{
// Seedable random generator (PCG32) whose sequence for a seed is the same on every platform:
// the range mappings below are our own, not the standard library's distributions.
class CRandom
{
public:
    // Seed of the shared generator until the game seeds it.
    static constexpr uint32_t kDefaultSeed = 0x5EED1234u;

    explicit CRandom(uint32_t seed = kDefaultSeed) { Seed(seed); }

    // The process-wide generator behind every gameplay random value.
    static CRandom& Shared();

    void Seed(uint32_t seed);
    uint32_t NextUInt();
    // Uniform in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Uniform in [min, maxInclusive].
    float Range(float min, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform point in the disc of radius 1.
    glm::vec2 InsideUnitCircle();

private:
    uint64_t m_state = 0;
};
}  // namespace Platform
