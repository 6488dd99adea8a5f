#include "platform/device/url_opener.h"

#include <gtest/gtest.h>

namespace
{
// Only an https page with a host goes on to the browser; everything else stops before it.
TEST(UrlOpenerTest, OnlyHttpsPagesAreHandedOn)
{
    const struct
    {
        const char* Url;
        bool Opened;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=com.example", true},
        {"http://play.google.com/store", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"xdg-open https://example.com", false},
    };
    Platform::CHeadlessUrlOpener opener;
    size_t opened = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Url);
        EXPECT_EQ(opener.Open(c.Url), c.Opened);
        opened += c.Opened;
        EXPECT_EQ(opener.Opened().size(), opened);
    }
}
}  // namespace
