/*
 * Checks a fixed-capacity array that reports when it is full and then either refuses the item or
 * grows, as the caller's flag asks. Clearing and refilling it within its capacity must not touch
 * the heap.
 */
#include <gtest/gtest.h>

#include "engine/foundation/pools/non_alloc_array.h"
#include "tests/common/allocation_counter.h"
#include "tests/common/log_capture.h"

namespace
{
using VelmoEngine::CStructNonAllocArray;

TEST(NonAllocArrayTest, FullArrayDropsOrGrowsAsAsked)
{
    PexoraTest::CLogCapture log;
    CStructNonAllocArray<int> array(10);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(array.Add(i, false));

    // With false the eleventh item is refused and logged, and the ten already held stay.
    EXPECT_FALSE(array.Add(10, false));
    EXPECT_TRUE(log.Contains("Nedostatek místa v poli - objekt bude discártnut"));
    EXPECT_EQ(array.Count(), 10u);

    EXPECT_TRUE(array.Add(10, true));
    EXPECT_TRUE(log.Contains("Přeteklo pole - musí se resizovat"));
    // Growth doubles the capacity, from 10 to 20.
    EXPECT_EQ(array.MaxLenght(), 20u);
    EXPECT_EQ(array.Count(), 11u);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(array[i], i) << "items survive the growth";
}

TEST(NonAllocArrayTest, EmptyCapacityGrowsToOne)
{
    // Doubling zero would leave no room, so the first growth has to give a capacity of one.
    CStructNonAllocArray<int> array(0);
    EXPECT_TRUE(array.Add(5, true));
    EXPECT_EQ(array.MaxLenght(), 1u);
    EXPECT_EQ(array[0], 5);
}

TEST(NonAllocArrayTest, ClearAndRefillDoNotAllocate)
{
    CStructNonAllocArray<int> array(10);
    for (int i = 0; i < 10; ++i)
        array.Add(i, false);
    // Starts after the array was built and filled, so just the clear, refill and walk are
    // measured.
    const PexoraTest::CAllocationCounter counter;
    array.Clear();
    EXPECT_EQ(array.Count(), 0u);
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        array.Add(i * 2, false);
    for (int value : array)
        sum += value;
    EXPECT_EQ(counter.Count(), 0u);
    // Twice the sum of 0 to 9, which is 2 * 45.
    EXPECT_EQ(sum, 90);
    EXPECT_EQ(array.MaxLenght(), 10u);
}
}  // namespace
