#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/services/file_analytics_service.h"
#include "tests/common/temp_storage.h"

namespace
{
using Platform::SAnalyticsParameter;

std::vector<std::string> ReadLines()
{
    std::vector<std::string> lines;
    std::ifstream in(Platform::CFileAnalyticsService::FilePath());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(FileAnalyticsServiceTest, AppendsOneTypedJsonLinePerCall)
{
    PexoraTest::CTempStorage storage;
    Platform::CFileAnalyticsService service;
    const std::vector<SAnalyticsParameter> revenue{
        {"ad_platform", std::string("mediation")}, {"value", 0.0125}, {"count", int32_t{2}}};
    service.LogEvent("ad_impression", revenue);
    service.LogEvent("RateUs", {});
    service.SetUserId("id-1");
    service.SetUserProperty("Seed", "42");
    service.SetUserProperty("Name", "\xff");  // not UTF-8: still one readable line

    const std::vector<std::string> expected{
        R"({"event":"ad_impression","parameters":{"ad_platform":"mediation","value":0.0125,"count":2}})",
        R"({"event":"RateUs"})",
        R"({"userId":"id-1"})",
        R"({"userProperty":"Seed","value":"42"})",
        "{\"userProperty\":\"Name\",\"value\":\"\xef\xbf\xbd\"}",
    };
    EXPECT_EQ(ReadLines(), expected);
    EXPECT_TRUE(service.CheckRequiredConsents().IsDone());
}
}  // namespace
