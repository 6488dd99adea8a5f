#pragma once

#include <cstdint>
#include <string>

namespace VelmoEngine
{
// One remote-configuration value and its readings. The service sends texts; numbers are whole
// numbers, so FloatValue reads them as hundredths ("250" -> 2.5).
class CRemoteConfigValue
{
public:
    int32_t IntValue = 0;  // kept when a later text is not a whole number
    bool BoolValue = false;
    float FloatValue = 0.0f;
    std::string StringValue;
    std::string StringKey;  // the remote key

    // Reads the text ("true" and "false" count as "1" and "0") under the key.
    CRemoteConfigValue& Init(const std::string& pKey, const std::string& pStringVal);
};
}  // namespace VelmoEngine
