/*
 * Blends four pseudo-random gradients, one per corner of the unit cell around the point, into a
 * smooth value. The corner hashes come from a table shuffled once with CRandom and a fixed seed,
 * so changing that generator, its integer Range or the seed changes all noise. The pattern repeats
 * every 256 units along each axis.
 */
#include "platform/core/perlin_noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/core/random.h"

namespace Platform
{
namespace
{
constexpr int kLatticeSize = 256;
constexpr uint32_t kPermutationSeed = 0x9E3779B9u;

// Lattice hash: a fixed shuffle of 0..255, repeated so that hash(hash(x) + y) needs no wrap.
const std::array<uint8_t, 2 * kLatticeSize>& Permutation()
{
    static const std::array<uint8_t, 2 * kLatticeSize> table = []
    {
        std::array<uint8_t, 2 * kLatticeSize> t{};
        for (int i = 0; i < kLatticeSize; ++i)
            t[i] = static_cast<uint8_t>(i);
        CRandom random(kPermutationSeed);
        // Fisher-Yates shuffle from the top down; the bound i + 1 lets an entry stay in place,
        // which an even shuffle needs.
        for (int i = kLatticeSize - 1; i > 0; --i)
            std::swap(t[i], t[random.Range(0, i + 1)]);
        std::copy_n(t.begin(), kLatticeSize, t.begin() + kLatticeSize);
        return t;
    }();
    return table;
}

double Fade(double t)
{
    // Runs from 0 to 1 with zero slope and curvature at both ends, so neighbouring cells join
    // without visible creases.
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

double Lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

// Dot product of the offset with one of eight gradients picked by the hash.
double Gradient(uint8_t hash, double x, double y)
{
    switch (hash & 7u)
    {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

int LatticeIndex(double floored)
{
    // fmod first brings huge coordinates into integer range; the mask then wraps negatives, so -1
    // becomes 255 and the lattice continues across zero.
    return static_cast<int>(static_cast<int64_t>(std::fmod(floored, kLatticeSize)) & (kLatticeSize - 1));
}
}  // namespace

float PerlinNoise(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5f;
    const double x0 = std::floor(static_cast<double>(x));
    const double y0 = std::floor(static_cast<double>(y));
    const double fx = x - x0;
    const double fy = y - y0;
    const int xi = LatticeIndex(x0);
    const int yi = LatticeIndex(y0);

    const auto& p = Permutation();
    // The largest index below is 255 + 255 + 1 = 511, the last entry of the doubled table.
    const uint8_t h00 = p[p[xi] + yi];
    const uint8_t h10 = p[p[xi + 1] + yi];
    const uint8_t h01 = p[p[xi] + yi + 1];
    const uint8_t h11 = p[p[xi + 1] + yi + 1];

    const double u = Fade(fx);
    const double v = Fade(fy);
    // Each gradient is dotted with the offset from its own corner, hence the - 1.0 for the far
    // ones.
    const double bottom = Lerp(Gradient(h00, fx, fy), Gradient(h10, fx - 1.0, fy), u);
    const double top = Lerp(Gradient(h01, fx, fy - 1.0), Gradient(h11, fx - 1.0, fy - 1.0), u);
    const double noise = Lerp(bottom, top, v);  // in [-1, 1]
    return static_cast<float>(std::clamp((noise + 1.0) * 0.5, 0.0, 1.0));
}
}  // namespace Platform
