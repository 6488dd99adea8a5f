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
    // Built in one go: assigning a literal over the copy trips a false -Wrestrict in GCC 12 at -O3.
    std::string text = pStringVal == "true" ? "1" : pStringVal == "false" ? "0" : pStringVal;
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
