#pragma once

#include "platform/services/crash_reporting_service.h"

namespace Platform
{
// Crash reporting of a desktop build: crashes end up in the engine log, so the user id goes there.
class CLogCrashReportingService final : public ICrashReportingService
{
public:
    void SetUserId(std::string_view id) override;
};
}  // namespace Platform
