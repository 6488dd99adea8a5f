#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform
{
// What the application as a whole is told by its window.
enum class EAppEvent : uint8_t
{
    None = 0,
    QuitRequest = 1,  // the window was closed or the system asked the game to end
    Pause = 2,        // minimised, hidden or sent to the background
    Resume = 3,       // back on screen
    FocusLost = 4,
    FocusGained = 5,
};

enum class EInputEventType : uint8_t
{
    None = 0,
    PointerDown = 1,
    PointerUp = 2,
    PointerMove = 3,
    TouchDown = 4,
    TouchUp = 5,
    TouchMove = 6,
    KeyDown = 7,
    KeyUp = 8,
};

// The keys the game listens to; every other key is dropped by the window.
enum class EKeyCode : uint8_t
{
    None = 0,
    Back = 1,  // Escape on a keyboard, the back button on a phone
};

// One raw input report, in window points with the origin at the top left.
struct SInputEvent
{
    EInputEventType Type = EInputEventType::None;
    int Button = 0;  // pointer events: 0 left, 1 right, 2 middle
    EKeyCode Key = EKeyCode::None;
    int64_t Finger = 0;  // touch events: the finger's id while it stays down
    float X = 0.0f;
    float Y = 0.0f;
};

// What one poll of a window found, kept until the next poll. The input layer reads InputEvents();
// the application reads AppEvents(). Pause and focus are reported only when they change.
class CWindowEvents
{
public:
    // Enough room for a busy frame, so polling does not allocate once running.
    static constexpr size_t kReservedInputEvents = 64;

    CWindowEvents();

    const std::vector<EAppEvent>& AppEvents() const { return m_appEvents; }
    const std::vector<SInputEvent>& InputEvents() const { return m_inputEvents; }
    bool Paused() const { return m_paused; }
    bool Focused() const { return m_focused; }

    // The window's side, while polling.
    void Clear();
    void RequestQuit();
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void AddInput(const SInputEvent& event);

private:
    std::vector<EAppEvent> m_appEvents;
    std::vector<SInputEvent> m_inputEvents;
    bool m_paused = false;
    bool m_focused = true;  // a game that has just opened is the one the player looks at
};
}  // namespace Platform
