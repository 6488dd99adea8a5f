#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace VelmoEngine
{
// A parameter value as the game hands it over; each provider decides how a kind is sent.
using CAnalyticsValue = std::variant<int32_t, bool, float, std::string>;
// Parameter name -> value, in the order the parameters were added.
using CAnalyticsEventData = std::vector<std::pair<std::string, CAnalyticsValue>>;

// One analytics service behind the bridge.
class IAnalyticsProvider
{
public:
    virtual ~IAnalyticsProvider() = default;
    // pEventData may be null or empty.
    virtual void SendData(std::string_view pEventName, const CAnalyticsEventData* pEventData) = 0;
};
}  // namespace VelmoEngine
