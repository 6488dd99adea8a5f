#pragma once

#include "platform/input/input_source.h"

namespace Platform
{
// Input from a window's raw reports of its last poll (poll the window before the frame runs).
class CWindowInputSource final : public IInputSource
{
public:
    explicit CWindowInputSource(const IWindow& window) : m_window(window) {}

    void Update() override;
    const CInputFrame& Frame() const override { return m_frame; }
    const std::vector<SInputEvent>& Events() const override { return m_window.Events().InputEvents(); }
    SWindowSize ScreenSize() const override { return m_window.Size(); }

private:
    const IWindow& m_window;
    CInputFrame m_frame;
};
}  // namespace Platform
