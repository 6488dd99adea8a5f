/*
 * Plays scripted actions back as input events. The action methods build an event and queue it with
 * Post; nothing shows in the frame until Update, which turns the queue into the current event list
 * and applies it to the frame.
 */
#include "platform/input/scripted_input_source.h"

namespace Platform
{
namespace
{
SInputEvent PointerEvent(EInputEventType type, int button, glm::vec2 position)
{
    SInputEvent event;
    event.Type = type;
    event.Button = button;
    event.X = position.x;
    event.Y = position.y;
    return event;
}

SInputEvent TouchEvent(EInputEventType type, int64_t finger, glm::vec2 position)
{
    // Button 0 is only a filler: CInputFrame does not read the button of a touch event.
    SInputEvent event = PointerEvent(type, 0, position);
    event.Finger = finger;
    return event;
}

SInputEvent BackEvent(EInputEventType type)
{
    SInputEvent event;
    event.Type = type;
    event.Key = EKeyCode::Back;
    return event;
}
}  // namespace

void CScriptedInputSource::Update()
{
    // Runs even when nothing is pending, so that a press reads as Down for one Update only.
    m_frame.Begin();
    // Swapped, so both lists keep their room and a warm frame allocates nothing.
    m_events.swap(m_pending);
    // After the swap this list holds the events of the previous Update; left in place, they would
    // be played again next time.
    m_pending.clear();
    for (const SInputEvent& event : m_events)
        m_frame.Apply(event);
}

void CScriptedInputSource::PressButton(int button, glm::vec2 position)
{
    Post(PointerEvent(EInputEventType::PointerDown, button, position));
}

void CScriptedInputSource::ReleaseButton(int button, glm::vec2 position)
{
    Post(PointerEvent(EInputEventType::PointerUp, button, position));
}

void CScriptedInputSource::MovePointer(glm::vec2 position)
{
    // A move carries no button; Apply takes only the position from it.
    Post(PointerEvent(EInputEventType::PointerMove, 0, position));
}

void CScriptedInputSource::TouchDown(int64_t finger, glm::vec2 position)
{
    Post(TouchEvent(EInputEventType::TouchDown, finger, position));
}

void CScriptedInputSource::TouchMove(int64_t finger, glm::vec2 position)
{
    Post(TouchEvent(EInputEventType::TouchMove, finger, position));
}

void CScriptedInputSource::TouchUp(int64_t finger, glm::vec2 position)
{
    Post(TouchEvent(EInputEventType::TouchUp, finger, position));
}

void CScriptedInputSource::PressBack()
{
    Post(BackEvent(EInputEventType::KeyDown));
}

void CScriptedInputSource::ReleaseBack()
{
    Post(BackEvent(EInputEventType::KeyUp));
}
}  // namespace Platform
