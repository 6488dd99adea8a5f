#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace PexoraTest
{
struct SProcessResult
{
    bool Exited = false;  // false: ended by a signal
    int ExitCode = -1;
    int Signal = 0;
    std::string Out;
    std::string Err;
};

// A program run with its standard output and error caught in files of a given folder.
class CChildProcess
{
public:
    CChildProcess(const std::string& program, const std::vector<std::string>& args,
                  const std::filesystem::path& outputFolder);
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;
    // Kills the program if it still runs.
    ~CChildProcess();

    // Waits until the program has installed a handler for the signal; false if it ended first.
    bool WaitUntilCatching(int signal) const;
    void Send(int signal) const;
    SProcessResult Wait();

private:
    pid_t m_pid = -1;
    std::filesystem::path m_outPath;
    std::filesystem::path m_errPath;
};

// Runs the program to its end.
SProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& outputFolder);
}  // namespace PexoraTest
