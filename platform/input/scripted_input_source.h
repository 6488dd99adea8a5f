/*
 * Declares an input source with two event lists: actions gather in one, and Update moves them to
 * the other and into the frame, so readers see a steady state between two Updates.
 */
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/input_source.h"

namespace Platform
{
// Input that tests and tools script: every action is reported by the next Update, in the order made.
class CScriptedInputSource final : public IInputSource
{
public:
    explicit CScriptedInputSource(SWindowSize screenSize = {540, 960}) : m_screenSize(screenSize) {}

    void Update() override;
    const CInputFrame& Frame() const override { return m_frame; }
    // The reference stays bound to the same vector, but its contents are replaced by the next
    // Update.
    const std::vector<SInputEvent>& Events() const override { return m_events; }
    SWindowSize ScreenSize() const override { return m_screenSize; }
    // Takes effect at once, unlike the posted events, which wait for Update.
    void SetScreenSize(SWindowSize size) { m_screenSize = size; }

    // Also takes events for which there is no method here.
    void Post(const SInputEvent& event) { m_pending.push_back(event); }
    void PressButton(int button, glm::vec2 position);
    void ReleaseButton(int button, glm::vec2 position);
    void MovePointer(glm::vec2 position);
    void TouchDown(int64_t finger, glm::vec2 position);
    void TouchMove(int64_t finger, glm::vec2 position);
    void TouchUp(int64_t finger, glm::vec2 position);
    void PressBack();
    void ReleaseBack();

private:
    SWindowSize m_screenSize;
    CInputFrame m_frame;
    std::vector<SInputEvent> m_pending;
    std::vector<SInputEvent> m_events;  // the last Update's
};
}  // namespace Platform
