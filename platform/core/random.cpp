/*
 * Steps a 64-bit linear congruential state and scrambles the old state into 32 output bits. The
 * other draws are all built on NextUInt, so adding, dropping or reordering a call shifts every
 * later value from the same generator.
 */
#include "platform/core/random.h"

#include <algorithm>

namespace Platform
{
namespace
{
constexpr uint64_t kMultiplier = 6364136223846793005ull;
// Fixed stream: one sequence per seed.
constexpr uint64_t kIncrement = (54ull << 1u) | 1u;
// Largest 24-bit value: Value() maps 24 random bits onto [0, 1] with both ends reachable.
constexpr float kValueSteps = 16777215.0f;
}  // namespace

CRandom& CRandom::Shared()
{
    static CRandom shared;
    return shared;
}

void CRandom::Seed(uint32_t seed)
{
    m_state = 0;
    NextUInt();
    m_state += seed;
    // Mixes the seed through the state; without this step small seeds would all give 0 as their
    // first number.
    NextUInt();
}

uint32_t CRandom::NextUInt()
{
    const uint64_t old = m_state;
    m_state = old * kMultiplier + kIncrement;
    const auto shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    // The mask matters when rotation is 0: a shift by 32 would be undefined.
    return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

int CRandom::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    // Widened first, because the distance between two ints can exceed the int range.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    // Lemire's multiply-and-reject: unbiased for every span.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    // The high word is the result: span 6 and draw 2^31 give 3. Low words under 2^32 mod span,
    // here 4, are redrawn; the threshold is below span, so this test usually avoids the division.
    if (static_cast<uint32_t>(product) < span)
    {
        const uint32_t threshold = (0u - span) % span;
        while (static_cast<uint32_t>(product) < threshold)
            product = static_cast<uint64_t>(NextUInt()) * span;
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32u));
}

float CRandom::Range(float min, float maxInclusive)
{
    const double t = Value();
    const auto value = static_cast<float>(min + (static_cast<double>(maxInclusive) - min) * t);
    // Guards against rounding past an end and also accepts bounds given in reverse.
    return std::clamp(value, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

float CRandom::Value()
{
    return static_cast<float>(NextUInt() >> 8u) / kValueSteps;
}

glm::vec2 CRandom::InsideUnitCircle()
{
    while (true)
    {
        const glm::vec2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Points in the square's corners are redrawn, so the number of draws varies; about 79
        // percent pass.
        if (point.x * point.x + point.y * point.y <= 1.0f)
            return point;
    }
}
}  // namespace Platform
