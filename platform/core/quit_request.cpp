/*
 * Keeps one process-wide quit request, which stands until Clear; later requests are dropped. With
 * none made, the exit code is 0 and the reason empty.
 */
#include "platform/core/quit_request.h"

namespace Platform
{
namespace
{
struct SQuitState
{
    bool Requested = false;
    int ExitCode = 0;
    std::string Reason;
};

SQuitState& State()
{
    static SQuitState state;
    return state;
}
}  // namespace

void CQuitRequest::Request(int exitCode, std::string reason)
{
    if (State().Requested)
        return;  // the first reason is the one worth reporting
    State() = {true, exitCode, std::move(reason)};
}

bool CQuitRequest::IsRequested()
{
    return State().Requested;
}

int CQuitRequest::ExitCode()
{
    return State().ExitCode;
}

// Refers to the stored text, so copy it if it must outlive a Clear.
const std::string& CQuitRequest::Reason()
{
    return State().Reason;
}

void CQuitRequest::Clear()
{
    State() = {};
}
}  // namespace Platform
