#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/life_token.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/window/window_events.h"

namespace Platform
{
class CObject;
class CUiTree;

// Turns the window's pointer reports into interface events: hover, press, release, click and
// drags, sent to the handlers on the hit objects (see pointer_handlers.h). It reads the mouse
// reports only: on a phone the window reports the first finger as the mouse too, and reading
// both would press a button twice.
//
// A press is taken by the interface when it lands on a graphic; its moves and release are taken
// too, so the world sees none of them. The world asks WasConsumed for each report and
// IsPointerOverUi for the pointer's place.
class CEventSystem
{
public:
    // A press moved this far starts a drag. [Units: screen points]
    static constexpr float kDragThreshold = 10.0f;
    static constexpr size_t kButtonCount = 3;

    explicit CEventSystem(const CUiTree& tree);

    // One frame's reports, in window points with the origin at the upper left.
    void Process(const std::vector<SInputEvent>& events, glm::vec2 screenSize);

    // Whether the interface took the report at this index of the frame's input list.
    bool WasConsumed(size_t index) const { return index < m_consumed.size() && m_consumed[index] != 0; }
    // Whether a graphic lay under the pointer at the end of the last processed frame.
    bool IsPointerOverUi() const { return m_overUi; }

private:
    struct SPress
    {
        bool Active = false;
        bool OverUi = false;
        bool EligibleForClick = false;
        bool UseDragThreshold = true;
        bool Dragging = false;
        glm::vec2 Position{0.0f};
        CHandle<CObject> Press;  // heard the press; hears the release
        CHandle<CObject> Click;  // would hear a click
        CHandle<CObject> Drag;   // hears the drag
    };

    bool Press(int button, glm::vec2 position);
    bool Move(glm::vec2 position);
    bool Release(int button, glm::vec2 position);
    bool IsOverUi(glm::vec2 position);
    // Sends deselect and select when the selected handler changed.
    void Select(CObject* selected, SPointerEventData& data);
    // Raycasts and sends enter and exit when the hovered handler changed.
    void Hover(glm::vec2 position);
    SPointerEventData& Data(int button, glm::vec2 position);

    const CUiTree& m_tree;
    std::array<SPress, kButtonCount> m_presses;
    CHandle<CObject> m_hovered;
    CHandle<CObject> m_selected;
    SPointerEventData m_data;
    std::vector<SRaycastResult> m_hits;
    std::vector<uint8_t> m_consumed;
    glm::vec2 m_position{0.0f};
    bool m_hasPosition = false;
    bool m_overUi = false;
};
}  // namespace Platform
