/*
 * Turns queued actions into window events: the methods in the header append to m_pending, and Poll
 * replays that queue into m_events.
 */
#include "platform/window/headless_window.h"

namespace Platform
{
CHeadlessWindow::CHeadlessWindow(const SWindowSettings& settings) : m_size{settings.Width, settings.Height} {}

void CHeadlessWindow::Poll()
{
    // Clearing first keeps the previous poll's reports out of this one.
    m_events.Clear();
    for (const SPending& pending : m_pending)
    {
        switch (pending.App)
        {
            case EAppEvent::None:
                m_events.AddInput(pending.Input);
                break;
            case EAppEvent::QuitRequest:
                m_events.RequestQuit();
                break;
            case EAppEvent::Pause:
                m_events.SetPaused(true);
                break;
            case EAppEvent::Resume:
                m_events.SetPaused(false);
                break;
            case EAppEvent::FocusLost:
                m_events.SetFocused(false);
                break;
            case EAppEvent::FocusGained:
                m_events.SetFocused(true);
                break;
        }
    }
    // Emptied only after the whole replay, so each action is reported by exactly one poll.
    m_pending.clear();
}
}  // namespace Platform
