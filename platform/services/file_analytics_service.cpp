#include "platform/services/file_analytics_service.h"

#include <fstream>

#include "platform/core/data_folder.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
std::filesystem::path CFileAnalyticsService::FilePath()
{
    return CDataFolder::Get() / kFileName;
}

void CFileAnalyticsService::LogEvent(std::string_view name, std::span<const SAnalyticsParameter> parameters)
{
    CJson::Value line = {{"event", name}};
    if (!parameters.empty())
    {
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
    return CVoidTask::FromResult({});
}

void CFileAnalyticsService::Append(const CJson::Value& line)
{
    const std::filesystem::path path = FilePath();
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // Texts that are not UTF-8 are written with replacement characters rather than dropped.
    out << line.dump(-1, ' ', false, CJson::Value::error_handler_t::replace) << '\n';
    if (!out)
        CLog::Error(Format("Analytics - could not write {0}", path.string()));
}
}  // namespace Platform
