#pragma once

#include <string_view>

namespace VelmoEngine
{
// Names that come from bundle configs and bundle files end up in paths and URLs, so only
// names that cannot climb out of their folder are accepted.

// One plain file name: not empty, not "." or "..", no separators, no control characters.
bool IsPlainBundleFileName(std::string_view name);

// A relative item name ("Singletons/_BaseGame"): plain segments joined by single "/".
bool IsSafeBundleItemName(std::string_view name);
}  // namespace VelmoEngine
