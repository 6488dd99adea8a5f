/*
 * Parses dotted version text into a fixed array, filled from the left over kMissing, so that
 * comparing the arrays part by part orders the versions.
 */
#include "engine/foundation/services/server_version.h"

#include <algorithm>
#include <charconv>

namespace VelmoEngine::Server
{
namespace
{
constexpr size_t kFewestParts = 2;
}  // namespace

std::optional<SVersion> SVersion::Parse(std::string_view text)
{
    SVersion version;
    size_t count = 0;
    size_t start = 0;
    while (true)
    {
        // Another part is due but the array is full, as with "1.2.3.4.5" or "1.2.3.4.".
        if (count == version.Parts.size())
            return std::nullopt;
        const size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, dot - start);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Refuses "1..2", "1.4a" and numbers too large for int. A negative part must not pass,
        // since -1 would read as kMissing.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0)
            return std::nullopt;
        version.Parts[count++] = value;
        if (dot == text.size())
            break;
        start = dot + 1;
    }
    if (count < kFewestParts)
        return std::nullopt;
    return version;
}
}  // namespace VelmoEngine::Server
