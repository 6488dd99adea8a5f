#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/window/window_events.h"

namespace Platform
{
// One finger on the screen.
struct STouch
{
    int64_t FingerId = 0;
    glm::vec2 Position{0.0f};  // [Units: window points, origin at the top left]
};

// The pointer, fingers and back key as one frame's raw reports left them. Presses and releases are
// edges of this frame only; a press and a release of one button in the same frame both read true.
class CInputFrame
{
public:
    static constexpr int kMouseButtonCount = 3;  // 0 left, 1 right, 2 middle
    // Fingers beyond this many are ignored.
    static constexpr int kMaxTouches = 10;

    // Forgets the edges of the previous frame; positions, held fingers and held buttons stay.
    void Begin();
    void Apply(const SInputEvent& event);

    bool GetMouseButtonDown(int button) const { return IsButton(button) && m_buttons[button].Down; }
    bool GetMouseButtonUp(int button) const { return IsButton(button) && m_buttons[button].Up; }
    bool GetMouseButton(int button) const { return IsButton(button) && m_buttons[button].Held; }
    // [Units: window points, origin at the top left]
    const glm::vec2& MousePosition() const { return m_mousePosition; }

    int TouchCount() const { return m_touchCount; }
    // The index-th finger in the order they went down; index must be below TouchCount().
    const STouch& GetTouch(int index) const { return m_touches[static_cast<size_t>(index)]; }

    bool GetBackKeyDown() const { return m_backDown; }
    bool GetBackKeyUp() const { return m_backUp; }

private:
    struct SButton
    {
        bool Down = false;
        bool Up = false;
        bool Held = false;
    };

    static bool IsButton(int button) { return button >= 0 && button < kMouseButtonCount; }
    void ApplyTouch(const SInputEvent& event);
    int FindTouch(int64_t finger) const;

    std::array<SButton, kMouseButtonCount> m_buttons{};
    glm::vec2 m_mousePosition{0.0f};
    std::array<STouch, kMaxTouches> m_touches{};
    int m_touchCount = 0;
    bool m_backDown = false;
    bool m_backUp = false;
};
}  // namespace Platform
