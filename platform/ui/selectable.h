#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/ui_component.h"

namespace Platform
{
enum class ESelectionState : uint8_t
{
    None = 0,
    Normal = 1,
    Highlighted = 2,  // the pointer is over it
    Pressed = 3,      // pressed with the pointer still over it
    Disabled = 4,     // not interactable
    Selected = 5,     // the last control pressed, until a press lands elsewhere
};

// The tint a control gives its target graphic in each state.
struct SColorBlock
{
    glm::vec4 Normal{1.0f};
    glm::vec4 Highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 Pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 Disabled{0.78f, 0.78f, 0.78f, 0.5f};
    glm::vec4 Selected{0.96f, 0.96f, 0.96f, 1.0f};
    float ColorMultiplier = 1.0f;
    float FadeDuration = 0.1f;  // unscaled [Units: s]

    const glm::vec4& Of(ESelectionState state) const;
};

// Base of the controls the pointer works: it tracks hover and press and shows the state by
// tinting its target graphic (its own object's graphic unless set). It is interactable while
// enabled, its own flag is set and every canvas group above allows interaction.
class CSelectable : public CUiComponent,
                    public IPointerEnterHandler,
                    public IPointerExitHandler,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public ISelectHandler,
                    public IDeselectHandler
{
public:
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool IsInteractable() const;

    const SColorBlock& Colors() const { return m_colors; }
    void SetColors(const SColorBlock& colors) { m_colors = colors; }
    CGraphic* TargetGraphic() const;
    void SetTargetGraphic(CGraphic* graphic)
    {
        m_target = graphic;
        m_targetSet = true;
    }

    // The state shown now; it follows hover, press and interactability once a frame.
    ESelectionState State() const { return m_state; }
    bool IsPressed() const { return m_pressed; }
    bool IsHovered() const { return m_hovered; }
    bool IsSelected() const { return m_selected; }

    void OnPointerEnter(SPointerEventData& data) override;
    void OnPointerExit(SPointerEventData& data) override;
    void OnPointerDown(SPointerEventData& data) override;
    void OnPointerUp(SPointerEventData& data) override;
    void OnSelect(SPointerEventData& data) override;
    void OnDeselect(SPointerEventData& data) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void LateTick() override;

    // Shows a state; tints the target graphic, fading over the colour block's duration unless
    // instant. Derived controls may show states their own way.
    virtual void OnStateTransition(ESelectionState state, bool instant);

private:
    ESelectionState CurrentState() const;
    void Refresh(bool instant);

    bool m_interactable = true;
    SColorBlock m_colors;
    CHandle<CGraphic> m_target;
    bool m_targetSet = false;  // else the target is the graphic on its own object
    ESelectionState m_state = ESelectionState::None;
    bool m_pressed = false;
    bool m_hovered = false;
    bool m_selected = false;
    // The running tint fade.
    glm::vec4 m_fadeFrom{1.0f};
    glm::vec4 m_fadeTo{1.0f};
    float m_fadeElapsed = 0.0f;
    float m_fadeDuration = 0.0f;
};
}  // namespace Platform
