/*
 * Passes the user id to the log and keeps nothing itself.
 */
#include "platform/services/log_crash_reporting_service.h"

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
void CLogCrashReportingService::SetUserId(std::string_view id)
{
    CLog::Info(Format("Crash reports user id: {0}", id));
}
}  // namespace Platform
