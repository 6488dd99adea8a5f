/*
 * Checks that NewGuid returns lower-case text in the 8-4-4-4-12 layout of a version 4 GUID, and
 * that 1000 calls give no duplicate.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/guid.h"

namespace
{
TEST(GuidTest, TextHasTheVersionFourShape)
{
    const std::string guid = Platform::NewGuid();
    ASSERT_EQ(guid.size(), 36u);
    for (size_t i = 0; i < guid.size(); ++i)
    {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(guid[i], '-') << guid;
        else
            EXPECT_NE(std::string("0123456789abcdef").find(guid[i]), std::string::npos) << guid;
    }
    EXPECT_EQ(guid[14], '4') << guid;
    // The top two bits of this digit are fixed at 10, which leaves 8, 9, a and b.
    EXPECT_NE(std::string("89ab").find(guid[19]), std::string::npos) << guid;
}

TEST(GuidTest, EveryCallGivesANewGuid)
{
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i)
        EXPECT_TRUE(seen.insert(Platform::NewGuid()).second);
}
}  // namespace
