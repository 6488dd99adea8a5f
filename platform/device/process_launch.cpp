#include "platform/device/process_launch.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace Platform
{
namespace
{
// Resolved before forking: the child of a threaded process may only call async-signal-safe functions.
std::string FindOnPath(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return access(program.c_str(), X_OK) == 0 ? program : std::string();
    const char* path = std::getenv("PATH");
    std::string_view dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true)
    {
        const size_t end = std::min(dirs.find(':'), dirs.size());
        const std::string_view dir = dirs.substr(0, end);
        std::string candidate = std::string(dir.empty() ? "." : dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == dirs.size())
            return {};
        dirs.remove_prefix(end + 1);
    }
}

template <typename F>
auto RetryOnInterrupt(F call)
{
    auto result = call();
    while (result == -1 && errno == EINTR)
        result = call();
    return result;
}
}  // namespace

bool LaunchDetached(const std::string& program, const std::string& argument)
{
    const std::string path = FindOnPath(program);
    if (path.empty())
        return false;
    // The pipe closes on a successful exec; an exec failure writes errno into it instead.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return false;
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};

    const pid_t child = fork();
    if (child < 0)
    {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0)
    {
        // The middle process exits at once so the launched one is adopted by init and never
        // becomes a zombie of the game.
        close(report[0]);
        const pid_t grandchild = fork();
        if (grandchild != 0)
            _exit(grandchild < 0 ? 1 : 0);
        execv(path.c_str(), argv);
        const int error = errno;
        [[maybe_unused]] const ssize_t written = write(report[1], &error, sizeof error);
        _exit(127);
    }

    close(report[1]);
    int status = 0;
    RetryOnInterrupt([&] { return waitpid(child, &status, 0); });
    int execError = 0;
    const ssize_t got = RetryOnInterrupt([&] { return read(report[0], &execError, sizeof execError); });
    close(report[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}
}  // namespace Platform
