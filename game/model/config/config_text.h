#pragma once

#include <string>

namespace Pexora
{
// The localised text of a record's key, e.g. "Arena.2.Name"; a key missing from the tables shows as
// itself, so the gap is seen on screen.
std::string ConfigText(const std::string& prefix, int id, const std::string& suffix);
}  // namespace Pexora
