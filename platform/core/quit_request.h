#pragma once

#include <string>

namespace Platform
{
// Lets the game ask the application to end the run, e.g. when it cannot start; the application
// loop reads it once a frame.
class CQuitRequest
{
public:
    static void Request(int exitCode, std::string reason);
    static bool IsRequested();
    static int ExitCode();
    static const std::string& Reason();
    static void Clear();
};
}  // namespace Platform
