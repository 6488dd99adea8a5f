#pragma once

#include <string>

namespace Platform
{
// A new random (version 4) GUID in its text form, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lowercase.
std::string NewGuid();
// The same, written over out so that a kept string's room is reused.
void NewGuid(std::string& out);
}  // namespace Platform
