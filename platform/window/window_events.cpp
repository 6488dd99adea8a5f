/*
 * Gathers what a poll finds into two lists that Clear empties, while the paused and focused flags
 * outlive it, so that a repeated report adds no event.
 */
#include "platform/window/window_events.h"

namespace Platform
{
CWindowEvents::CWindowEvents()
{
    m_appEvents.reserve(8);
    m_inputEvents.reserve(kReservedInputEvents);
}

void CWindowEvents::Clear()
{
    // clear() keeps the vectors' capacity, so the room reserved at construction serves later polls
    // too.
    m_appEvents.clear();
    m_inputEvents.clear();
}

void CWindowEvents::RequestQuit()
{
    m_appEvents.push_back(EAppEvent::QuitRequest);
}

void CWindowEvents::SetPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    m_appEvents.push_back(paused ? EAppEvent::Pause : EAppEvent::Resume);
}

void CWindowEvents::SetFocused(bool focused)
{
    if (focused == m_focused)
        return;
    m_focused = focused;
    m_appEvents.push_back(focused ? EAppEvent::FocusGained : EAppEvent::FocusLost);
}

void CWindowEvents::AddInput(const SInputEvent& event)
{
    m_inputEvents.push_back(event);
}
}  // namespace Platform
