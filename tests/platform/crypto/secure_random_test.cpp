/*
 * Fills two zeroed 32-byte arrays and expects them to differ from each other and from zero, which
 * chance alone practically never breaks.
 */
#include "platform/crypto/secure_random.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
TEST(SecureRandom, FillsWithFreshBytesEachTime)
{
    std::array<std::uint8_t, 32> first{};
    std::array<std::uint8_t, 32> second{};
    ASSERT_TRUE(Platform::CSecureRandom::Fill(first));
    ASSERT_TRUE(Platform::CSecureRandom::Fill(second));
    EXPECT_NE(first, second);
    EXPECT_NE(first, (std::array<std::uint8_t, 32>{}));
}
}  // namespace
