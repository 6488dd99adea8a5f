/*
 * Parses text into a JSON value, turning exceptions into an error string, and checks that a
 * record's value is an object.
 */
#include "platform/json/json.h"

#include <stdexcept>

namespace Platform
{
void CJson::RequireObject(const Value& json)
{
    // Looking up a key in a non-object finds nothing, so without this check a record would read as
    // successful with its fields unchanged.
    if (!json.is_object())
        throw std::invalid_argument(std::string("expected a JSON object, found ") + json.type_name());
}

std::optional<CJson::Value> CJson::Parse(std::string_view text, std::string& error)
{
    try
    {
        return Value::parse(text);
    }
    catch (const std::exception& exception)
    {
        error = exception.what();
        return std::nullopt;
    }
}
}  // namespace Platform
