/*
 * Converts each event parameter to the service's form and logs the event, with or without
 * parameters.
 */
#include "engine/foundation/services/analytics_provider_firebase.h"

#include <array>
#include <charconv>

#include "platform/services/services.h"

namespace VelmoEngine
{
namespace
{
std::string FloatText(float value)
{
    std::array<char, 32> buffer{};
    // Gives the shortest text that reads back as the same float, so 0.1f becomes 0.1; 32
    // characters are ample. to_chars adds no terminator, hence the end pointer below.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// The overload is picked by exact type. Without the bool one, a bool would convert to int32_t and
// go out as a number.
struct SParameterValue
{
    using Value = decltype(Platform::SAnalyticsParameter::Value);
    Value operator()(int32_t value) const { return value; }
    Value operator()(bool value) const { return std::string(value ? "True" : "False"); }
    Value operator()(float value) const { return FloatText(value); }
    Value operator()(const std::string& value) const { return value; }
};
}  // namespace

Platform::SAnalyticsParameter CAnalyticsProviderFirebase::ToParameter(const std::string& name,
                                                                      const CAnalyticsValue& value)
{
    return {name, std::visit(SParameterValue{}, value)};
}

void CAnalyticsProviderFirebase::SendData(std::string_view pEventName, const CAnalyticsEventData* pEventData)
{
    std::vector<Platform::SAnalyticsParameter> parameters;
    // Null data still logs the event, with an empty parameter list.
    if (pEventData != nullptr)
    {
        parameters.reserve(pEventData->size());
        for (const auto& [name, value] : *pEventData)
            parameters.push_back(ToParameter(name, value));
    }
    Platform::CServices::Analytics().LogEvent(pEventName, parameters);
}
}  // namespace VelmoEngine
