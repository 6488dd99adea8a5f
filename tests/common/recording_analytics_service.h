/*
 * Stores analytics events in memory so that tests can check their names, order and parameters.
 * LogEvent appends to Events, and Names and Text read from it. User ids and properties are
 * dropped, and the consent check completes at once.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/analytics_service.h"

namespace PexoraTest
{
// An analytics service that keeps every event it is sent, in order.
class CRecordingAnalyticsService final : public Platform::IAnalyticsService
{
public:
    struct SEvent
    {
        std::string Name;
        std::vector<Platform::SAnalyticsParameter> Parameters;

        // The parameter's text value, or empty when it has none.
        std::string Text(std::string_view parameter) const
        {
            // A parameter of that name holding another type, such as a double, is passed over, so
            // the result for it is empty too.
            for (const Platform::SAnalyticsParameter& p : Parameters)
                if (p.Name == parameter)
                    if (const std::string* text = std::get_if<std::string>(&p.Value))
                        return *text;
            return {};
        }
    };

    std::vector<SEvent> Events;

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const SEvent& event : Events)
            names.push_back(event.Name);
        return names;
    }

    void LogEvent(std::string_view name, std::span<const Platform::SAnalyticsParameter> parameters) override
    {
        // Makes owned copies, because the view and the span need only stay valid during the call.
        Events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    }
    void SetUserId(std::string_view) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    Platform::CVoidTask CheckRequiredConsents() override { return Platform::CVoidTask::FromResult({}); }
};
}  // namespace PexoraTest
