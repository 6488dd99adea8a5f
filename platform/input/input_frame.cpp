/*
 * Folds a frame's raw input events into the state of buttons, pointer, fingers and back key. Begin
 * must run before the frame's events go through Apply one by one in their order, or edges of the
 * last frame would still read true. Touch events branch off to ApplyTouch, which keeps the live
 * fingers packed at the front of a fixed array.
 */
#include "platform/input/input_frame.h"

namespace Platform
{
void CInputFrame::Begin()
{
    for (SButton& button : m_buttons)
        button.Down = button.Up = false;
    m_backDown = m_backUp = false;
}

void CInputFrame::Apply(const SInputEvent& event)
{
    switch (event.Type)
    {
        case EInputEventType::PointerDown:
        case EInputEventType::PointerUp:
        {
            m_mousePosition = {event.X, event.Y};
            // The position is already taken over at this point, so a button outside 0 to 2 still
            // moves the pointer; the check guards the array index.
            if (!IsButton(event.Button))
                return;
            SButton& button = m_buttons[static_cast<size_t>(event.Button)];
            const bool down = event.Type == EInputEventType::PointerDown;
            (down ? button.Down : button.Up) = true;
            // The last event wins for Held, while Down and Up add up: press then release in one
            // frame leaves Down and Up true and Held false.
            button.Held = down;
            return;
        }
        case EInputEventType::PointerMove:
            m_mousePosition = {event.X, event.Y};
            return;
        case EInputEventType::TouchDown:
        case EInputEventType::TouchUp:
        case EInputEventType::TouchMove:
            ApplyTouch(event);
            return;
        case EInputEventType::KeyDown:
        case EInputEventType::KeyUp:
            if (event.Key != EKeyCode::Back)
                return;
            (event.Type == EInputEventType::KeyDown ? m_backDown : m_backUp) = true;
            return;
        case EInputEventType::None:
            return;
    }
}

void CInputFrame::ApplyTouch(const SInputEvent& event)
{
    const int index = FindTouch(event.Finger);
    if (event.Type == EInputEventType::TouchUp)
    {
        // The release of a finger that was dropped at the limit, or never seen, changes nothing.
        if (index < 0)
            return;
        // Shifting down keeps the order of arrival. With fingers 7, 8, 9, lifting 8 copies 9 into
        // slot 1 and the count becomes 2; slot 2 still holds 9 but lies beyond the count.
        for (int i = index; i + 1 < m_touchCount; ++i)
            m_touches[static_cast<size_t>(i)] = m_touches[static_cast<size_t>(i + 1)];
        --m_touchCount;
        return;
    }
    // Covers a move and also a repeated press of a known finger, which therefore cannot take a
    // second slot.
    if (index >= 0)
    {
        m_touches[static_cast<size_t>(index)].Position = {event.X, event.Y};
        return;
    }
    // A move of a finger we never saw go down (one beyond the limit) is dropped like its press.
    if (event.Type == EInputEventType::TouchDown && m_touchCount < kMaxTouches)
        m_touches[static_cast<size_t>(m_touchCount++)] = {event.Finger, {event.X, event.Y}};
}

int CInputFrame::FindTouch(int64_t finger) const
{
    for (int i = 0; i < m_touchCount; ++i)
        if (m_touches[static_cast<size_t>(i)].FingerId == finger)
            return i;
    return -1;
}
}  // namespace Platform
