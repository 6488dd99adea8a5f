#include "engine/foundation/services/remote_config_value.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace VelmoEngine
{
namespace
{
constexpr float kFloatDivisor = 100.0f;  // the float reading is in hundredths

bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The usual integer parse: blanks around the number and one leading sign are allowed.
std::optional<int32_t> ParseInteger(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // from_chars takes a minus but no plus.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    int32_t parsed = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, parsed);
    if (error != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return parsed;
}
}  // namespace

CRemoteConfigValue& CRemoteConfigValue::Init(const std::string& pKey, const std::string& pStringVal)
{
    // Built in one go: assigning a literal over the copy trips a false -Wrestrict in GCC 12 at -O3.
    std::string text = pStringVal == "true" ? "1" : pStringVal == "false" ? "0" : pStringVal;
    if (const std::optional<int32_t> parsed = ParseInteger(text))
        IntValue = *parsed;
    BoolValue = IntValue == 1;
    FloatValue = static_cast<float>(IntValue) / kFloatDivisor;
    StringValue = std::move(text);
    StringKey = pKey;
    return *this;
}
}  // namespace VelmoEngine
