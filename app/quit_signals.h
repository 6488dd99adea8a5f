#pragma once

#include <csignal>

namespace Pexora
{
// While it lives, SIGINT and SIGTERM only ask the game to quit, so it can shut down the way a player
// closing it would. The handlers that were there before come back when it goes.
class CQuitSignals
{
public:
    CQuitSignals();
    CQuitSignals(const CQuitSignals&) = delete;
    CQuitSignals& operator=(const CQuitSignals&) = delete;
    ~CQuitSignals();

    static bool Requested();

private:
    using Handler = void (*)(int);
    Handler m_previousInterrupt = SIG_DFL;
    Handler m_previousTerminate = SIG_DFL;
};
}  // namespace Pexora
