/*
 * Copies the pattern in one pass from left to right, swapping complete placeholders for their
 * arguments. Inserted text is not scanned again, so braces inside an argument stay as they are.
 */
#include "platform/core/format.h"

namespace Platform
{
std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args)
{
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        if (pattern[i] == '{')
        {
            size_t end = i + 1;
            size_t index = 0;
            bool digits = false;
            while (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9')
            {
                index = index * 10 + static_cast<size_t>(pattern[end] - '0');
                digits = true;
                ++end;
            }
            // Otherwise the brace is copied like any other character: with one argument "a", the
            // pattern "{0} {1} {x}" gives "a {1} {x}".
            if (digits && end < pattern.size() && pattern[end] == '}' && index < args.size())
            {
                out += args[index];
                i = end;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}
}  // namespace Platform
