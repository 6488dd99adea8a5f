#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Pexora
{
// Everything main() does: reads the command line, answers --help and --version, or runs the game.
// Returns the process exit code.
int PexoraMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
}  // namespace Pexora
