#include "engine/foundation/remote_config_value.h"

#include <charconv>

namespace VelmoEngine
{
namespace
{
constexpr float kFloatDivisor = 100.0f;  // the float reading is in hundredths
}

CRemoteConfigValue& CRemoteConfigValue::Init(const std::string& pKey, const std::string& pStringVal)
{
    std::string text = pStringVal;
    if (text == "true")
        text = "1";
    else if (text == "false")
        text = "0";
    int32_t parsed = 0;
    const char* end = text.data() + text.size();
    if (const auto [ptr, error] = std::from_chars(text.data(), end, parsed);
        error == std::errc() && ptr == end)
        IntValue = parsed;
    BoolValue = IntValue == 1;
    FloatValue = static_cast<float>(IntValue) / kFloatDivisor;
    StringValue = std::move(text);
    StringKey = pKey;
    return *this;
}
}  // namespace VelmoEngine
