/*
 * Rebuilds the frame state from the events of the window's last poll.
 */
#include "platform/input/window_input_source.h"

namespace Platform
{
void CWindowInputSource::Update()
{
    m_frame.Begin();
    for (const SInputEvent& event : m_window.Events().InputEvents())
        m_frame.Apply(event);
}
}  // namespace Platform
