/*
 * Exercises a log that holds one JSON object per line and moves aside once it is full. The tests
 * drive the service and then read its files back from disk, so they pin down exact text and line
 * order. Each test creates its temporary storage before the service, since the log is written
 * under that storage's root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/services/file_analytics_service.h"
#include "tests/common/temp_storage.h"

namespace
{
using Platform::SAnalyticsParameter;

using Platform::CFileAnalyticsService;

// A file that cannot be opened gives an empty list, so a missing log shows up as a failed
// comparison in the caller.
std::vector<std::string> ReadLines(const std::filesystem::path& path = CFileAnalyticsService::FilePath())
{
    std::vector<std::string> lines;
    std::ifstream in(path);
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

    // An event without parameters has no parameters key at all, and numbers stay unquoted. The
    // lone byte ff comes back as ef bf bd, the UTF-8 form of the replacement character U+FFFD.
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
TEST(FileAnalyticsServiceTest, AFullFileMovesAsideAsTheOneOlderFile)
{
    PexoraTest::CTempStorage storage;
    CFileAnalyticsService service;
    // Numbered events of one length, so the file's size tells how many it holds.
    const auto logNumbered = [&service](int number)
    { service.SetUserProperty("Event", std::to_string(1'000'000 + number)); };
    logNumbered(0);
    const std::uintmax_t lineBytes = std::filesystem::file_size(CFileAnalyticsService::FilePath());
    // Integer division drops the remainder, because a line is not split between files.
    const int perFile = static_cast<int>(CFileAnalyticsService::kMaxFileBytes / lineBytes);
    // With event 0 already written this makes 3 * perFile events: the first perFile are dropped,
    // the older file starts at number perFile and the current one ends at 3 * perFile - 1.
    for (int number = 1; number < 3 * perFile; ++number)
        logNumbered(number);

    // Two files were filled and the first of them is gone; the older one is full to the line.
    const std::vector<std::string> older = ReadLines(CFileAnalyticsService::OlderFilePath());
    ASSERT_EQ(static_cast<int>(older.size()), perFile);
    EXPECT_NE(older.front().find(std::to_string(1'000'000 + perFile)), std::string::npos);
    EXPECT_LE(std::filesystem::file_size(CFileAnalyticsService::OlderFilePath()),
              CFileAnalyticsService::kMaxFileBytes);
    const std::vector<std::string> current = ReadLines();
    ASSERT_EQ(static_cast<int>(current.size()), perFile);
    EXPECT_NE(current.back().find(std::to_string(1'000'000 + 3 * perFile - 1)), std::string::npos);
    // Counting the whole folder also catches a third file under an unexpected name.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(storage.Root()))
        ++files;
    EXPECT_EQ(files, 2);
}
}  // namespace
