#pragma once

#include <string_view>

namespace Platform
{
// The hosted crash-reporting service.
class ICrashReportingService
{
public:
    virtual ~ICrashReportingService() = default;
    // Crash reports from now on carry this user id.
    virtual void SetUserId(std::string_view id) = 0;
};
}  // namespace Platform
