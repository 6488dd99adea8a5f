#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
// Fills "{0}", "{1}", ... placeholders, the form every diagnostic and localised text uses.
// A placeholder without an argument is left as it stands.
std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args);

template <typename T>
std::string ToText(const T& value)
{
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else
    {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    return FormatIndexed(pattern, std::vector<std::string>{ToText(args)...});
}
}  // namespace Platform
