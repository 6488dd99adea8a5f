/*
 * Turns SIGINT and SIGTERM into a flag that the frame loop polls, so the shutdown runs in normal
 * code rather than inside a handler.
 */
#include "app/quit_signals.h"

#include <atomic>

namespace Pexora
{
namespace
{
std::atomic<bool> g_quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler may only touch a lock-free flag");

void OnQuitSignal(int /*signal*/)
{
    g_quitRequested.store(true);
}
}  // namespace

CQuitSignals::CQuitSignals()
{
    // Cleared before the handlers go in, so a signal caught by them is kept.
    g_quitRequested.store(false);
    m_previousInterrupt = std::signal(SIGINT, OnQuitSignal);
    m_previousTerminate = std::signal(SIGTERM, OnQuitSignal);
}

CQuitSignals::~CQuitSignals()
{
    std::signal(SIGINT, m_previousInterrupt);
    std::signal(SIGTERM, m_previousTerminate);
}

bool CQuitSignals::Requested()
{
    return g_quitRequested.load();
}
}  // namespace Pexora
