#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/json/json.h"
#include "platform/services/analytics_service.h"

namespace Platform
{
// Analytics of a desktop build: every event, the user id and every user property is appended as
// one JSON line to <data folder>/Analytics.jsonl, e.g.
//   {"event":"BuyUnit","parameters":{"Unit":"Ant_01","Ad":"False"}}
//   {"userId":"5f0c..."}
//   {"userProperty":"Level","value":"3"}
// Integer and floating parameters are JSON numbers, text parameters JSON strings. A line that would
// take the file past kMaxFileBytes first moves it aside as the one older file (Analytics.jsonl.1,
// replacing the one before), so a long-lived installation keeps at most two files. It needs no
// consents. Main thread only.
class CFileAnalyticsService final : public IAnalyticsService
{
public:
    static constexpr const char* kFileName = "Analytics.jsonl";
    static constexpr const char* kOlderFileSuffix = ".1";
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    static std::filesystem::path FilePath();
    static std::filesystem::path OlderFilePath();

    void LogEvent(std::string_view name, std::span<const SAnalyticsParameter> parameters) override;
    void SetUserId(std::string_view id) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    CVoidTask CheckRequiredConsents() override;

private:
    static void Append(const CJson::Value& line);
    // Moves a file that cannot take another addedBytes aside.
    static void RotateIfFull(const std::filesystem::path& path, std::uintmax_t addedBytes);
};
}  // namespace Platform
