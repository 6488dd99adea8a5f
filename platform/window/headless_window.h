#pragma once

#include <vector>

#include "platform/window/window.h"
#include "platform/window/window_settings.h"

namespace Platform
{
// A window without a display. Tests and tools act on it the way a player acts on a real window;
// each action is reported by the next poll, in the order it was made.
class CHeadlessWindow final : public IWindow
{
public:
    explicit CHeadlessWindow(const SWindowSettings& settings = {});

    void Poll() override;
    void Present() override {}
    SWindowSize Size() const override { return m_size; }
    const CWindowEvents& Events() const override { return m_events; }

    void Close() { Post(EAppEvent::QuitRequest); }
    void Minimise() { Post(EAppEvent::Pause); }
    void Restore() { Post(EAppEvent::Resume); }
    void SetFocus(bool focused) { Post(focused ? EAppEvent::FocusGained : EAppEvent::FocusLost); }
    void PostInput(const SInputEvent& event) { m_pending.push_back({EAppEvent::None, event}); }

private:
    struct SPending
    {
        EAppEvent App = EAppEvent::None;  // None: an input report
        SInputEvent Input;
    };

    void Post(EAppEvent event) { m_pending.push_back({event, {}}); }

    SWindowSize m_size;
    CWindowEvents m_events;
    std::vector<SPending> m_pending;
};
}  // namespace Platform
