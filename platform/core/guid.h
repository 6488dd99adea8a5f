#pragma once

#include <string>

namespace Platform
{
// A new random (version 4) GUID in its text form, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lowercase.
std::string NewGuid();
}  // namespace Platform
