/*
 * Pins down the random generator in two ways: by exact values, which must stay the same for a
 * given seed, and by the ranges that its mapping methods promise. The loops draw thousands of
 * values from fixed seeds, so a run gives the same result each time. The last test covers the
 * shared instance, whose state outlives a single test and is therefore seeded before use.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/random.h"

namespace
{
using Platform::CRandom;

TEST(RandomTest, SequenceMatchesPcg32ReferenceOutput)
{
    // The reference generator's published output for state 42, stream 54.
    CRandom random(42u);
    const std::array<uint32_t, 6> expected = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                              0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (uint32_t value : expected)
        EXPECT_EQ(random.NextUInt(), value);
}

TEST(RandomTest, MappedValuesAreFixedForASeed)
{
    // Each draw advances the state, so the second generator has to make the same calls in the same
    // order to match.
    CRandom random(7u);
    const int first = random.Range(0, 100);
    const float second = random.Range(-5.0f, 5.0f);
    const float third = random.Value();

    // Starts from another seed, so the values agree only if Seed() replaces the whole state.
    CRandom again(1u);
    again.Seed(7u);
    EXPECT_EQ(again.Range(0, 100), first);
    EXPECT_EQ(again.Range(-5.0f, 5.0f), second);
    EXPECT_EQ(again.Value(), third);

    // Golden values: a change here changes every seeded game on every device.
    EXPECT_EQ(first, 64);
    EXPECT_FLOAT_EQ(second, -0.77354461f);
    EXPECT_FLOAT_EQ(third, 0.099788912f);
}

TEST(RandomTest, IntRangeStaysInsideAndReachesBothEnds)
{
    struct SCase
    {
        int Min;
        int MaxExclusive;
    };
    // {0, 1} can give nothing but 0, which is both ends at once. The last case is 4294967295 wide,
    // more than an int can hold.
    const std::vector<SCase> cases = {{0, 1}, {0, 2}, {-3, 4}, {10, 13}, {-2147483647 - 1, 2147483647}};
    CRandom random(3u);
    for (const SCase& c : cases)
    {
        bool sawMin = false;
        bool sawLast = false;
        for (int i = 0; i < 2000; ++i)
        {
            const int value = random.Range(c.Min, c.MaxExclusive);
            ASSERT_GE(value, c.Min);
            ASSERT_LT(value, c.MaxExclusive);
            sawMin |= value == c.Min;
            sawLast |= value == c.MaxExclusive - 1;
        }
        // The width is taken in 64 bits because the widest case would overflow an int. Only narrow
        // ranges must show both ends, since 2000 draws cannot be expected to hit two given values
        // out of billions.
        if (static_cast<int64_t>(c.MaxExclusive) - c.Min <= 10)
        {
            EXPECT_TRUE(sawMin) << c.Min << ".." << c.MaxExclusive;
            EXPECT_TRUE(sawLast) << c.Min << ".." << c.MaxExclusive;
        }
    }
}

TEST(RandomTest, EmptyIntRangeAnswersMin)
{
    CRandom random;
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomTest, FloatRangeIsInclusiveAndEqualBoundsGiveTheBound)
{
    CRandom random(11u);
    for (int i = 0; i < 5000; ++i)
    {
        const float value = random.Range(-1.5f, 2.5f);
        ASSERT_GE(value, -1.5f);
        ASSERT_LE(value, 2.5f);
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_EQ(random.Range(3.25f, 3.25f), 3.25f);
}

TEST(RandomTest, InsideUnitCircleStaysInTheDisc)
{
    CRandom random(5u);
    float largest = 0.0f;
    for (int i = 0; i < 5000; ++i)
    {
        const glm::vec2 p = random.InsideUnitCircle();
        const float squared = p.x * p.x + p.y * p.y;
        ASSERT_LE(squared, 1.0f);
        largest = std::max(largest, squared);
    }
    // A squared length of 0.9 is a radius of about 0.95.
    EXPECT_GT(largest, 0.9f) << "points should spread out to the rim";
}

TEST(RandomTest, SharedInstanceIsOneGenerator)
{
    // Seeding through one call and drawing through another repeats the value only if both reach
    // the same state.
    CRandom::Shared().Seed(99u);
    const uint32_t first = CRandom::Shared().NextUInt();
    CRandom::Shared().Seed(99u);
    EXPECT_EQ(CRandom::Shared().NextUInt(), first);
    EXPECT_EQ(&CRandom::Shared(), &CRandom::Shared());
}
}  // namespace
