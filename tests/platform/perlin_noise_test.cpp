/*
 * Checks the range, special inputs and smoothness of two-dimensional noise by sampling it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/perlin_noise.h"

namespace
{
using Platform::PerlinNoise;

TEST(PerlinNoiseTest, OutputStaysInUnitRangeAndVaries)
{
    // Each extreme starts at the opposite end of the range, so the samples can only pull them
    // apart.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int ix = -200; ix < 200; ++ix)
        for (int iy = -50; iy < 50; ++iy)
        {
            const float value = PerlinNoise(ix * 0.137f, iy * 0.291f);
            ASSERT_GE(value, 0.0f);
            ASSERT_LE(value, 1.0f);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    // A constant 0.5 would pass the range checks above; these two bounds demand real variation.
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
}

TEST(PerlinNoiseTest, WholeNumberPointsAndNonFiniteInputGiveHalf)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Near 1e9 neighbouring floats are 64 apart, so values that large are always whole numbers.
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {3.0f, -7.0f}, {1e9f, 2e9f}, {nan, 1.0f}, {0.5f, inf}})
        EXPECT_FLOAT_EQ(PerlinNoise(x, y), 0.5f) << x << ", " << y;
}

TEST(PerlinNoiseTest, IsContinuousAndRepeatable)
{
    for (float x = -3.0f; x < 3.0f; x += 0.05f)
    {
        const float here = PerlinNoise(x, 1.3f);
        EXPECT_EQ(here, PerlinNoise(x, 1.3f));
        // A step of 0.001 may change the value by less than 0.01, which allows slopes up to about
        // 10 but no visible jump.
        EXPECT_LT(std::fabs(PerlinNoise(x + 0.001f, 1.3f) - here), 0.01f) << x;
    }
}
}  // namespace
