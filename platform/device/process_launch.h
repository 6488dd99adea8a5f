#pragma once

#include <string>

namespace Platform
{
// Starts program (looked up on PATH) with one argument, detached from the game, without a shell.
// True when the program was found and started.
bool LaunchDetached(const std::string& program, const std::string& argument);
}  // namespace Platform
