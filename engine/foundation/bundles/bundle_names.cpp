/*
 * Checks names by plain character scans, without touching the file system: an item name is cut at
 * each "/" and every segment must pass the plain file name check, so one rule covers both kinds of
 * name.
 */
#include "engine/foundation/bundles/bundle_names.h"

#include <algorithm>

namespace VelmoEngine
{
bool IsPlainBundleFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // ':' would name a drive or a stream on some file systems.
    return std::none_of(
        name.begin(), name.end(),
        [](char c) { return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20; });
}

bool IsSafeBundleItemName(std::string_view name)
{
    if (name.empty())
        return false;
    size_t start = 0;
    while (true)
    {
        const size_t slash = name.find('/', start);
        const std::string_view segment =
            name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        // Empty segments fail here, so "/a", "a//b" and "a/" are refused. For "a/" start becomes
        // 2, the length of the name, where substr still yields an empty view.
        if (!IsPlainBundleFileName(segment))
            return false;
        if (slash == std::string_view::npos)
            return true;
        start = slash + 1;
    }
}
}  // namespace VelmoEngine
