#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/foundation/core/numbers.h"
#include "tests/common/allocation_counter.h"

namespace
{
using VelmoEngine::CNumbers;

TEST(NumbersTest, SameValueAnswersTheSameTextObject)
{
    EXPECT_EQ(&CNumbers::Get(12), &CNumbers::Get(12));
    EXPECT_EQ(&CNumbers::Get(12.46f), &CNumbers::Get(12.5f));
    EXPECT_EQ(CNumbers::Get(12.46f), "12.5");
    EXPECT_EQ(&CNumbers::Get(4321), &CNumbers::Get(4321));
}

TEST(NumbersTest, IntegerTextsAreExactForEveryInt)
{
    // A detour through float would make these 16777216, 2147483648 and so on.
    const std::vector<int> values = {0, 7, 100, 101, -1, 16777217, 123456789, 2147483647, -2147483647 - 1};
    for (int value : values)
        EXPECT_EQ(CNumbers::Get(value), std::to_string(value));
}

TEST(NumbersTest, FloatTextsAreShortestOneDecimalForms)
{
    struct SCase
    {
        float Value;
        std::string Expected;
    };
    const std::vector<SCase> cases = {
        {7.0f, "7"},      {12.5f, "12.5"}, {0.04f, "0"},
        {-0.04f, "0"},    {0.25f, "0.2"},  {0.35f, "0.3"},
        {-3.26f, "-3.3"}, {150.0f, "150"}, {100000000.0f, "100000000"},
        {1e20f, "1e+20"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CNumbers::Get(c.Value), c.Expected) << c.Value;
    EXPECT_EQ(CNumbers::Add(99.99f), "100");
    EXPECT_EQ(CNumbers::Get(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

TEST(NumbersTest, CachedTextsDoNotAllocate)
{
    CNumbers::Get(37.5f);
    CNumbers::Get(5000);
    const PexoraTest::CAllocationCounter counter;
    for (int i = 0; i <= 100; ++i)
        CNumbers::Get(i);
    CNumbers::Get(37.5f);
    CNumbers::Get(5000);
    EXPECT_EQ(counter.Count(), 0u);
}
}  // namespace
