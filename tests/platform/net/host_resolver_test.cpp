/*
 * Checks the shared system resolver with numeric addresses, input that names no host, and the
 * machine's own names.
 */
#include "platform/net/host_resolver.h"

#include <gtest/gtest.h>

namespace
{
using Platform::CSystemHostResolver;
using Platform::EAddressFamily;
using Platform::SIpAddress;

TEST(HostResolverTest, NumericAddressesAnswerThemselvesAndNamesTheirAddresses)
{
    const CSystemHostResolver& resolver = *CSystemHostResolver::Shared();
    EXPECT_EQ(resolver.Resolve("127.0.0.1"), (std::vector<SIpAddress>{{EAddressFamily::IPv4, "127.0.0.1"}}));
    EXPECT_EQ(resolver.Resolve("::1"), (std::vector<SIpAddress>{{EAddressFamily::IPv6, "::1"}}));
    EXPECT_TRUE(resolver.Resolve("").empty());
    EXPECT_TRUE(resolver.Resolve("300.1.2.3.4").empty());
    // Whether IPv4 or IPv6 comes first depends on the machine, so the test asks only for some
    // address with a known family.
    const std::vector<SIpAddress> local = resolver.Resolve("localhost");
    // Calling front() on an empty vector is undefined, so the test must stop here.
    ASSERT_FALSE(local.empty());
    EXPECT_NE(local.front().Family, EAddressFamily::None);
    EXPECT_FALSE(resolver.LocalHostName().empty());
}
}  // namespace
