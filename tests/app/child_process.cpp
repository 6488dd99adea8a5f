/*
 * Starts a program with its output sent to two files, then lets a test wait for a signal handler,
 * send signals and collect the result. The constructor spawns the child, and Wait reaps it and
 * reads the files back. The process id is the shared state: it is positive while there is a child
 * to reap and -1 afterwards, which the destructor relies on. RunProcess is the short path for
 * programs that need no signals.
 */
#include "tests/app/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace PexoraTest
{
namespace
{
std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The mask of signals the process catches, from the SigCgt line of /proc/<pid>/status.
bool Catches(pid_t pid, int signal)
{
    // Bit n-1 of the hexadecimal mask stands for signal n: SIGTERM is 15, so a mask of 4000
    // shifted right by 14 leaves 1. The file is read afresh on every call, since the mask changes
    // as the program runs.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0;
    // Reached when the status file can't be opened or has no such line, so a process that is gone
    // counts as not catching.
    return false;
}
}  // namespace

CChildProcess::CChildProcess(const std::string& program, const std::vector<std::string>& args,
                             const std::filesystem::path& outputFolder)
    : m_outPath(outputFolder / "stdout.txt"), m_errPath(outputFolder / "stderr.txt")
{
    std::vector<std::string> argv_text{program};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers are taken only after the last insertion, because a growing vector would move
    // its strings. argv_text must outlive the spawn call.
    for (std::string& arg : argv_text)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, m_outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, m_errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // posix_spawn returns the error number itself and does no PATH search, so `program` must be a
    // path. A throw below leaves no object, so the destructor does not run.
    const int error = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + program);
}

CChildProcess::~CChildProcess()
{
    // After Wait the id is -1, which kill would take as every process it may signal.
    if (m_pid > 0)
    {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

bool CChildProcess::WaitUntilCatching(int signal) const
{
    while (!Catches(m_pid, signal))
    {
        siginfo_t ended{};
        // WNOWAIT leaves an ended child unreaped, so Wait can still fetch its status. With
        // WNOHANG, si_pid stays 0 while the child runs.
        if (waitid(P_PID, static_cast<id_t>(m_pid), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
            ended.si_pid != 0)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void CChildProcess::Send(int signal) const
{
    kill(m_pid, signal);
}

SProcessResult CChildProcess::Wait()
{
    int status = 0;
    waitpid(m_pid, &status, 0);
    // The system may reuse a reaped id, so it is dropped at once.
    m_pid = -1;
    SProcessResult result;
    result.Exited = WIFEXITED(status);
    // A child ended by SIGKILL gives Exited false, ExitCode -1 and Signal 9.
    result.ExitCode = result.Exited ? WEXITSTATUS(status) : -1;
    result.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    result.Out = ReadAll(m_outPath);
    result.Err = ReadAll(m_errPath);
    return result;
}

SProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& outputFolder)
{
    CChildProcess child(program, args, outputFolder);
    return child.Wait();
}
}  // namespace PexoraTest
