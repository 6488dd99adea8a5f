#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/foundation/core/math.h"

namespace
{
using VelmoEngine::CMath;

TEST(MathTest, RoundFollowsTheEngineRule)
{
    struct SCase
    {
        double Value;
        int Decimals;
        double Expected;
    };
    const std::vector<SCase> cases = {
        {2.345, 2, 2.35}, {9.995, 2, 10.0},     {1.005, 2, 1.0},   {2.5, 0, 3.0},
        {2.49, 0, 2.0},   {-2.5, 0, -2.0},      {-2.7, 0, -2.0},   {-1.25, 1, -1.2},
        {0.0, 3, 0.0},    {123.456, -1, 123.0}, {1e300, 2, 1e300}, {7.77, 20, 7.77},
    };
    for (const SCase& c : cases)
        EXPECT_DOUBLE_EQ(CMath::Round(c.Value, c.Decimals), c.Expected) << c.Value << " to " << c.Decimals;

    EXPECT_FLOAT_EQ(CMath::Round(2.345f, 2), 2.35f);
    const glm::vec2 rounded = CMath::Round(glm::vec2(1.26f, -0.55f), 1);
    EXPECT_FLOAT_EQ(rounded.x, 1.3f);
    EXPECT_FLOAT_EQ(rounded.y, -0.5f);
    EXPECT_EQ(CMath::RoundToInt(2.5f), 3);
    EXPECT_EQ(CMath::RoundToInt(-2.5f), -2);
}

TEST(MathTest, IntegerConversionsSaturateInsteadOfOverflowing)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    EXPECT_EQ(CMath::FloorToInt(-1.5f), -2);
    EXPECT_EQ(CMath::CeilToInt(-1.5f), -1);
    EXPECT_EQ(CMath::FloorToInt(2.999), 2);
    EXPECT_EQ(CMath::CeilToInt(2.001), 3);

    for (float big : {3e9f, 1e30f, inf})
    {
        EXPECT_EQ(CMath::FloorToInt(big), kMax);
        EXPECT_EQ(CMath::CeilToInt(big), kMax);
        EXPECT_EQ(CMath::RoundToInt(big), kMax);
        EXPECT_EQ(CMath::FloorToInt(-big), kMin);
        EXPECT_EQ(CMath::CeilToInt(static_cast<double>(-big)), kMin);
    }
    EXPECT_EQ(CMath::FloorToInt(nan), 0);
    EXPECT_EQ(CMath::RoundToInt(nan), 0);
    EXPECT_EQ(CMath::FloorToInt(2147483647.0), kMax);
    EXPECT_EQ(CMath::ToInt64(1e19), std::numeric_limits<int64_t>::max());

    EXPECT_EQ(CMath::Abs(kMin), kMax);
    EXPECT_EQ(CMath::Abs(std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(CMath::Abs(-5), 5);
}

TEST(MathTest, ClampsAndTheirBoundaries)
{
    EXPECT_EQ(CMath::Clamp(10, 0, 10), 10);
    EXPECT_EQ(CMath::Clamp(11, 0, 10), 10);
    EXPECT_EQ(CMath::Clamp(-1, 0, 10), 0);
    EXPECT_EQ(CMath::Clamp(4, 0, 10), 4);
    EXPECT_FLOAT_EQ(CMath::Clamp(1.5f, 0.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(CMath::Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(CMath::Clamp01(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(CMath::Clamp01(7.0f), 1.0f);
    EXPECT_FLOAT_EQ(CMath::Clamp01(-7.0f), 0.0f);
}

TEST(MathTest, ApproximateComparisons)
{
    EXPECT_TRUE(CMath::Approx(1.0f, 1.05f, 0.05f));
    EXPECT_FALSE(CMath::Approx(1.0f, 1.2f, 0.05f));
    EXPECT_TRUE(CMath::Approx0(0.0000005f));
    EXPECT_FALSE(CMath::Approx0(0.00001f));
    EXPECT_TRUE(CMath::Approx1(1.0000005f));
    EXPECT_FALSE(CMath::Approx1(0.9999f));
}

TEST(MathTest, Interpolation)
{
    EXPECT_FLOAT_EQ(CMath::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_FLOAT_EQ(CMath::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(CMath::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(CMath::Repeat(7.5f, 3.0f), 1.5f);
    EXPECT_FLOAT_EQ(CMath::Repeat(-0.5f, 3.0f), 2.5f);
    EXPECT_FLOAT_EQ(CMath::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(CMath::PingPong(1.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(CMath::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f) << "the short way round";
    EXPECT_FLOAT_EQ(CMath::LerpAngle(10.0f, 350.0f, 1.0f), -10.0f);
    EXPECT_FLOAT_EQ(CMath::LerpAngle(0.0f, 90.0f, 0.5f), 45.0f);
}
}  // namespace
