#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/routines/task.h"

namespace Platform
{
// One typed parameter of an analytics event.
struct SAnalyticsParameter
{
    std::string Name;
    std::variant<int32_t, double, std::string> Value;
};

// The error of a consent check that could not be made.
class CConsentCheckError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The hosted analytics service.
class IAnalyticsService
{
public:
    virtual ~IAnalyticsService() = default;

    // The parameters may be empty.
    virtual void LogEvent(std::string_view name, std::span<const SAnalyticsParameter> parameters) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    // Completes once the consents the service needs are known; fails with CConsentCheckError when
    // they cannot be checked.
    virtual CVoidTask CheckRequiredConsents() = 0;
};
}  // namespace Platform
