#pragma once

#include "engine/foundation/services/analytics_provider.h"
#include "platform/services/analytics_service.h"

namespace VelmoEngine
{
// Sends events to the hosted analytics service. A 32-bit integer goes as an integer parameter;
// everything else as text: a bool as "True" or "False", a float as its shortest decimal text.
class CAnalyticsProviderFirebase final : public IAnalyticsProvider
{
public:
    void SendData(std::string_view pEventName, const CAnalyticsEventData* pEventData) override;

    static Platform::SAnalyticsParameter ToParameter(const std::string& name, const CAnalyticsValue& value);
};
}  // namespace VelmoEngine
