/*
 * Turns each analytics call into one JSON object and appends it as a line to a file in the data
 * folder. The logging calls build their object and hand it to Append, which makes room when needed
 * and then opens, writes and closes the file. Nothing is kept in memory between calls.
 */
#include "platform/services/file_analytics_service.h"

#include <fstream>
#include <string>
#include <system_error>

#include "platform/core/data_folder.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
std::filesystem::path CFileAnalyticsService::FilePath()
{
    return CDataFolder::Get() / kFileName;
}

std::filesystem::path CFileAnalyticsService::OlderFilePath()
{
    std::filesystem::path path = FilePath();
    path += kOlderFileSuffix;
    return path;
}

void CFileAnalyticsService::LogEvent(std::string_view name, std::span<const SAnalyticsParameter> parameters)
{
    CJson::Value line = {{"event", name}};
    if (!parameters.empty())
    {
        // A name that occurs twice keeps its later value.
        CJson::Value& values = line["parameters"] = CJson::Value::object();
        for (const SAnalyticsParameter& parameter : parameters)
            std::visit([&](const auto& value) { values[parameter.Name] = value; }, parameter.Value);
    }
    Append(line);
}

void CFileAnalyticsService::SetUserId(std::string_view id)
{
    Append({{"userId", id}});
}

void CFileAnalyticsService::SetUserProperty(std::string_view name, std::string_view value)
{
    Append({{"userProperty", name}, {"value", value}});
}

CVoidTask CFileAnalyticsService::CheckRequiredConsents()
{
    // The task is already complete, so nothing is waited for.
    return CVoidTask::FromResult({});
}

void CFileAnalyticsService::Append(const CJson::Value& line)
{
    const std::filesystem::path path = FilePath();
    // Texts that are not UTF-8 are written with replacement characters rather than dropped.
    const std::string text = line.dump(-1, ' ', false, CJson::Value::error_handler_t::replace) + '\n';
    // Comes before the open, so that the line starts the new file instead of following the renamed
    // one.
    RotateIfFull(path, text.size());
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << text;
    if (!out)
        CLog::Error(Format("Analytics - could not write {0}", path.string()));
}

void CFileAnalyticsService::RotateIfFull(const std::filesystem::path& path, std::uintmax_t addedBytes)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A missing file sets the error and has nothing to move. An empty one stays, so a line longer
    // than the limit is still written. With the limit of 1048576, 1048500 bytes plus 76 stay, plus
    // 77 move.
    if (error || size == 0 || size + addedBytes <= kMaxFileBytes)
        return;
    std::filesystem::rename(path, OlderFilePath(), error);
    if (error)
        CLog::Error(Format("Analytics - could not move {0} aside: {1}", path.string(), error.message()));
}
}  // namespace Platform
