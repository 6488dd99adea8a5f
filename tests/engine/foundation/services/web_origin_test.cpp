/*
 * Feeds URL and version texts to their parsers and checks the parts, the refusals, the loopback
 * test and the ordering. Both parsers give a result that tests false when the text is refused, so
 * bad input is an ordinary outcome here and not an exception. The checks run from lists of texts,
 * and a failing row prints the text that caused it.
 */
#include "engine/foundation/services/web_origin.h"

#include <gtest/gtest.h>

#include "engine/foundation/services/server_version.h"

namespace
{
using VelmoEngine::SWebOrigin;
using VelmoEngine::Server::SVersion;

TEST(WebOriginTest, SchemeHostAndPortAreReadAndDisguisedHostsRefused)
{
    struct SCase
    {
        const char* Url;
        // Empty when the text has to be refused. The accepted rows also fix what is normalised:
        // scheme and host in lower case, the brackets dropped from an IPv6 host, and port 443
        // filled in for https when none is written.
        std::optional<SWebOrigin> Origin;
    };
    const SCase cases[] = {
        {"https://cdn.example.com", SWebOrigin{"https", "cdn.example.com", 443}},
        {"HTTPS://CDN.Example.com/Data/x.json?a=1", SWebOrigin{"https", "cdn.example.com", 443}},
        {"http://127.0.0.1:8080/Data", SWebOrigin{"http", "127.0.0.1", 8080}},
        {"http://[::1]:9000/", SWebOrigin{"http", "::1", 9000}},
        {"https://[2001:db8::1]", SWebOrigin{"https", "2001:db8::1", 443}},
        {"https://cdn.example.com#x", SWebOrigin{"https", "cdn.example.com", 443}},
        {"https://cdn.example.com@evil.example", std::nullopt},
        {"https://user:pw@cdn.example.com/", std::nullopt},
        {"ftp://cdn.example.com", std::nullopt},
        {"cdn.example.com", std::nullopt},
        {"https://", std::nullopt},
        {"https:///Data", std::nullopt},
        {"https://cdn.example.com:", std::nullopt},
        {"https://cdn.example.com:0", std::nullopt},
        {"https://cdn.example.com:65536", std::nullopt},
        {"https://cdn.example.com:44x", std::nullopt},
        {"https://cdn.example .com", std::nullopt},
        {"https://cdn.example.com\n.evil", std::nullopt},
        {"https://[::1", std::nullopt},
        {"https://[::1]x", std::nullopt},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(SWebOrigin::Parse(c.Url), c.Origin) << c.Url;
}

TEST(WebOriginTest, OnlyThisMachineIsLoopback)
{
    for (const char* url :
         {"http://localhost", "http://LocalHost:81", "http://127.0.0.1", "http://127.8.9.10", "http://[::1]"})
        EXPECT_TRUE(SWebOrigin::Parse(url)->IsLoopback()) << url;
    for (const char* url : {"http://127.0.0.1.evil.example", "http://128.0.0.1", "http://127.0.0",
                            "http://127.0.0.256", "http://localhost.example", "http://[::2]"})
        EXPECT_FALSE(SWebOrigin::Parse(url)->IsLoopback()) << url;
}

TEST(ServerVersionTest, TwoToFourWholePartsCompareInOrderWithMissingPartsLowest)
{
    for (const char* bad : {"", "1", "1.", ".1", "1..2", "1.2.3.4.5", "1.-2", "1.2a", "v1.2", " 1.2"})
        EXPECT_FALSE(SVersion::Parse(bad)) << bad;
    EXPECT_LT(*SVersion::Parse("1.4"), *SVersion::Parse("1.4.0"));
    // Parts compare as numbers, so 4 against 10 settles it before the 9 counts. Compared as text,
    // 1.4.9 would come after 1.10.
    EXPECT_LT(*SVersion::Parse("1.4.9"), *SVersion::Parse("1.10"));
    EXPECT_LT(*SVersion::Parse("1.4.2"), *SVersion::Parse("1.4.2.1"));
    EXPECT_EQ(*SVersion::Parse("2.0.1.7"), *SVersion::Parse("2.0.1.7"));
    EXPECT_GT(*SVersion::Parse("10.0"), *SVersion::Parse("9.99.99"));
}
}  // namespace
