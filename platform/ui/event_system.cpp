/*
 * Processes a frame's pointer reports in order and sends interface events to objects found by
 * raycasting. Each press, move and release first runs Hover, which refreshes m_hits and m_overUi;
 * the rest of the step picks its handlers from these. A press stores its handlers in a per-button
 * record that later moves and the release read, and the release clears it. Data fills one shared
 * event object, so a later call overwrites what an earlier one returned.
 */
#include "platform/ui/event_system.h"

#include "platform/object/object.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/ui_tree.h"

namespace Platform
{
namespace
{
constexpr size_t kReservedHits = 16;

// A disabled or destroyed component does not count, so FindHandler goes on to the parent.
template <typename T>
bool Handles(const CObject& object)
{
    for (const auto& component : object.Components())
        if (component->IsActiveAndEnabled() && !component->IsDestroyed() && dynamic_cast<T*>(component.get()))
            return true;
    return false;
}

// The hit object or the nearest object above it with an enabled handler of the kind.
template <typename T>
CObject* FindHandler(CObject* object)
{
    for (; object != nullptr; object = object->Parent())
        if (Handles<T>(*object))
            return object;
    return nullptr;
}

// Calls every enabled handler of the kind on the object, as ExecuteOn(handler).
template <typename T, typename F>
void Send(CObject* object, F&& call)
{
    if (object == nullptr)
        return;
    // By index: a handler may add components.
    for (size_t i = 0; i < object->Components().size(); ++i)
    {
        CComponent* component = object->Components()[i].get();
        if (component->IsActiveAndEnabled() && !component->IsDestroyed())
            if (T* handler = dynamic_cast<T*>(component))
                call(*handler);
    }
}
}  // namespace

CEventSystem::CEventSystem(const CUiTree& tree) : m_tree(tree)
{
    m_hits.reserve(kReservedHits);
    m_consumed.reserve(CWindowEvents::kReservedInputEvents);
}

void CEventSystem::Process(const std::vector<SInputEvent>& events, glm::vec2 screenSize)
{
    m_consumed.assign(events.size(), 0);
    for (size_t i = 0; i < events.size(); ++i)
    {
        const SInputEvent& event = events[i];
        // Flips y to a lower-left origin: on a screen 1920 high, a report at y 100 becomes 1820.
        const glm::vec2 position(event.X, screenSize.y - event.Y);
        bool consumed = false;
        switch (event.Type)
        {
            case EInputEventType::PointerDown:
                consumed = Press(event.Button, position);
                break;
            case EInputEventType::PointerUp:
                consumed = Release(event.Button, position);
                break;
            case EInputEventType::PointerMove:
                consumed = Move(position);
                break;
            case EInputEventType::TouchDown:
            case EInputEventType::TouchUp:
            case EInputEventType::TouchMove:
                // Touches only learn whether a graphic lies there; they send no events and leave
                // hover and press state alone.
                consumed = IsOverUi(position);
                break;
            default:
                break;
        }
        m_consumed[i] = consumed ? 1 : 0;
    }
    // The interface may have moved under a resting pointer.
    if (m_hasPosition)
        Hover(m_position);
}

bool CEventSystem::IsOverUi(glm::vec2 position)
{
    m_tree.Raycast(position, m_hits);
    return !m_hits.empty();
}

void CEventSystem::Hover(glm::vec2 position)
{
    m_tree.Raycast(position, m_hits);
    m_overUi = !m_hits.empty();
    CObject* hovered = m_hits.empty() ? nullptr : FindHandler<IPointerEnterHandler>(m_hits.front().Object);
    CObject* previous = m_hovered.Get();
    if (hovered == previous)
        return;
    SPointerEventData& data = Data(kPrimaryButton, position);
    // Stored before the handlers run; exit goes out ahead of enter.
    m_hovered = hovered;
    Send<IPointerExitHandler>(previous, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    Send<IPointerEnterHandler>(hovered, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void CEventSystem::Select(CObject* selected, SPointerEventData& data)
{
    CObject* previous = m_selected.Get();
    if (selected == previous)
        return;
    m_selected = selected;
    Send<IDeselectHandler>(previous, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    Send<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
}

SPointerEventData& CEventSystem::Data(int button, glm::vec2 position)
{
    // The button must already be in range, since it is used as an index; Press and Release test it
    // first.
    const SPress& press = m_presses[static_cast<size_t>(button)];
    m_data = {};
    m_data.Button = button;
    m_data.Position = position;
    m_data.PressPosition = press.Position;
    m_data.Dragging = press.Dragging;
    m_data.UseDragThreshold = press.UseDragThreshold;
    if (!m_hits.empty())
        m_data.Hit = m_hits.front();
    return m_data;
}

bool CEventSystem::Press(int button, glm::vec2 position)
{
    m_position = position;
    m_hasPosition = true;
    // Must come first: it sets the hits used below, and a change of hover refills the shared event
    // data.
    Hover(position);
    // Buttons outside the table still hover and report consumption but keep no press.
    if (button < 0 || static_cast<size_t>(button) >= kButtonCount)
        return m_overUi;
    SPress& press = m_presses[static_cast<size_t>(button)];
    press = {};
    press.Active = true;
    press.Position = position;
    press.OverUi = m_overUi;
    CObject* hit = m_overUi ? m_hits.front().Object : nullptr;
    SPointerEventData& data = Data(button, position);
    // A primary press anywhere else, the world included, ends the selection.
    if (button == kPrimaryButton)
        Select(FindHandler<ISelectHandler>(hit), data);
    // The record stays active without handlers, so its moves and release count as consumed only
    // while over a graphic.
    if (!m_overUi)
        return false;

    CObject* down = FindHandler<IPointerDownHandler>(hit);
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    press.Click = FindHandler<IPointerClickHandler>(hit);
    // The nearest down handler wins; without one the click handler stands in, so a control that
    // only hears clicks can still click.
    press.Press = down != nullptr ? down : press.Click.Get();
    press.EligibleForClick = true;
    if (button == kPrimaryButton)
    {
        CObject* drag = FindHandler<IDragHandler>(hit);
        press.Drag = drag;
        Send<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
        // Data copied the default true; a handler may have cleared it in OnInitializePotentialDrag
        // to start dragging on the first move.
        press.UseDragThreshold = data.UseDragThreshold;
    }
    return true;
}

bool CEventSystem::Move(glm::vec2 position)
{
    // Worked out before m_position changes; the first report ever has no earlier point and gives
    // zero.
    const glm::vec2 delta = m_hasPosition ? position - m_position : glm::vec2(0.0f);
    m_position = position;
    m_hasPosition = true;
    Hover(position);
    SPress& press = m_presses[kPrimaryButton];
    if (!press.Active)
        return m_overUi;

    CObject* drag = press.Drag.Get();
    // With a press at (100, 100), a move to (106, 108) is exactly 10 points away and starts the
    // drag.
    if (drag != nullptr && !press.Dragging &&
        (!press.UseDragThreshold || glm::length(position - press.Position) >= kDragThreshold))
    {
        // A drag heard by another object than the press takes the press over: the pressed
        // control is released and will not click.
        if (CObject* pressed = press.Press.Get(); pressed != drag)
        {
            SPointerEventData& data = Data(kPrimaryButton, position);
            Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            press.Press.Reset();
            press.EligibleForClick = false;
        }
        press.Dragging = true;
        SPointerEventData& data = Data(kPrimaryButton, position);
        data.Delta = delta;
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // Also runs in the move that began the drag, so OnBeginDrag is followed at once by OnDrag with
    // the same delta.
    if (press.Dragging)
    {
        SPointerEventData& data = Data(kPrimaryButton, position);
        data.Delta = delta;
        Send<IDragHandler>(press.Drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
    return press.OverUi || m_overUi;
}

bool CEventSystem::Release(int button, glm::vec2 position)
{
    m_position = position;
    m_hasPosition = true;
    Hover(position);
    if (button < 0 || static_cast<size_t>(button) >= kButtonCount)
        return m_overUi;
    SPress& press = m_presses[static_cast<size_t>(button)];
    if (!press.Active)
        return m_overUi;

    // A press that began on a graphic keeps its release from the world even when it ends
    // elsewhere.
    const bool consumed = press.OverUi || m_overUi;
    SPointerEventData& data = Data(button, position);
    CObject* pressed = press.Press.Get();
    Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    CObject* clickHere = m_hits.empty() ? nullptr : FindHandler<IPointerClickHandler>(m_hits.front().Object);
    // A click needs the release's nearest click handler to be the object that took the press. A
    // drag heard by that same object does not cancel it.
    if (press.EligibleForClick && pressed != nullptr && clickHere == pressed)
        Send<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (press.Dragging)
        Send<IEndDragHandler>(press.Drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Cleared last, since the handlers above are read from it; afterwards moves no longer drag.
    press = {};
    return consumed;
}
}  // namespace Platform
