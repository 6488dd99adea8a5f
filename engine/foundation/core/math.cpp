/*
 * Implements stateless number helpers. Floor, ceiling and rounding to int end in Saturate, which
 * settles out-of-range values before the cast, while the float and vector Round overloads build on
 * the double one. PingPong rests on Repeat, and LerpAngle does the same wrap inline for 360
 * degrees.
 */
#include "engine/foundation/core/math.h"

#include <cmath>
#include <limits>

#include "platform/core/perlin_noise.h"

namespace VelmoEngine
{
namespace
{
// Beyond this many decimals a double has no digits left to round.
constexpr int kMaxDecimals = 15;

template <typename I>
I Saturate(double val)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(val))
        return 0;
    // Both ends are powers of two, so they are exact as doubles.
    constexpr double kLow = static_cast<double>(std::numeric_limits<I>::min());
    // The maximum itself would not do as a bound: for int64_t it is 2^63 - 1, which a double
    // rounds to 2^63.
    constexpr double kHigh = -kLow;
    if (val <= kLow)
        return std::numeric_limits<I>::min();
    if (val >= kHigh)
        return std::numeric_limits<I>::max();
    return static_cast<I>(val);
}
}  // namespace

int CMath::ToInt(double val)
{
    return Saturate<int>(val);
}

int64_t CMath::ToInt64(double val)
{
    return Saturate<int64_t>(val);
}

double CMath::Round(double val, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > kMaxDecimals || !std::isfinite(val))
        return val;
    int64_t p = 1;
    for (int i = 0; i < decimals; ++i)
        p *= 10;
    // Keeps one digit more than asked, to decide the rounding: 1.75 at 1 decimal becomes 175, t is
    // 17, and the last digit 5 lifts it to 18, giving 1.8.
    const double scaled = static_cast<double>(p * 10) * val;
    // So large that nothing is left after the point at this scale.
    if (std::fabs(scaled) >= 9.0e18)
        return val;
    int64_t t = static_cast<int64_t>(scaled / 10.0);
    const int64_t r = static_cast<int64_t>(scaled);
    // A negative r has a remainder of zero or less, so t stays cut: -2.7 at 0 decimals gives r =
    // -27, remainder -7 and the result -2.
    if (r % 10 > 4)
        ++t;
    return static_cast<double>(t) / static_cast<double>(p);
}

float CMath::Round(float val, int decimals)
{
    return static_cast<float>(Round(static_cast<double>(val), decimals));
}

glm::vec2 CMath::Round(const glm::vec2& val, int decimals)
{
    return {Round(val.x, decimals), Round(val.y, decimals)};
}

int CMath::RoundToInt(float val)
{
    return ToInt(Round(static_cast<double>(val), 0));
}

int CMath::FloorToInt(float val)
{
    return ToInt(std::floor(static_cast<double>(val)));
}

int CMath::FloorToInt(double val)
{
    return ToInt(std::floor(val));
}

int CMath::CeilToInt(float val)
{
    return ToInt(std::ceil(static_cast<double>(val)));
}

int CMath::CeilToInt(double val)
{
    return ToInt(std::ceil(val));
}

float CMath::Floor(float val)
{
    return std::floor(val);
}

int CMath::Abs(int val)
{
    return val == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : (val < 0 ? -val : val);
}

int64_t CMath::Abs(int64_t val)
{
    return val == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max()
                                                      : (val < 0 ? -val : val);
}

float CMath::Abs(float val)
{
    return std::fabs(val);
}

double CMath::Abs(double val)
{
    return std::fabs(val);
}

float CMath::Pow(float val, float exponent)
{
    return std::pow(val, exponent);
}

float CMath::Log10(float val)
{
    return std::log10(val);
}

float CMath::Atan2(float y, float x)
{
    return std::atan2(y, x);
}

float CMath::PerlinNoise(float x, float y)
{
    return Platform::PerlinNoise(x, y);
}

float CMath::Clamp(float val, float min, float max)
{
    if (val <= min)
        return min;
    if (val >= max)
        return max;
    return val;
}

int CMath::Clamp(int val, int min, int max)
{
    if (val <= min)
        return min;
    if (val < max)
        return val;
    return max;
}

float CMath::Clamp01(float val)
{
    if (val <= 0.0f)
        return 0.0f;
    if (val > 1.0f)
        return 1.0f;
    return val;
}

float CMath::Repeat(float t, float length)
{
    // Floor, unlike truncation, brings negative t into range: -1 with length 3 gives -1 + 3 = 2.
    // The clamp catches float rounding at the ends.
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

float CMath::PingPong(float t, float length)
{
    // Climbs to length and falls back over a period of twice length: t = 4 with length 3 gives 3 -
    // |4 - 3| = 2.
    return length - Abs(Repeat(t, 2.0f * length) - length);
}

float CMath::LerpAngle(float a, float b, float t)
{
    float d = Clamp((b - a) - Floor((b - a) / 360.0f) * 360.0f, 0.0f, 360.0f);
    // Past half a turn the other direction is shorter: from 10 to 350 the difference 340 becomes
    // -20, so t = 0.5 gives 0, not 180.
    if (d > 180.0f)
        d -= 360.0f;
    return a + d * Clamp01(t);
}
}  // namespace VelmoEngine
