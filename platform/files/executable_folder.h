#pragma once

#include <filesystem>

namespace Platform
{
// The folder the running executable is in; empty when the system cannot tell.
std::filesystem::path ExecutableFolder();
}  // namespace Platform
