/*
 * Pointer and select handlers only set flags; once a frame LateTick has Refresh turn them into one
 * state through CurrentState and pass a change to OnStateTransition. That either sets the tint at
 * once or records a fade, which LateTick then advances over unscaled time. Activation and
 * deactivation force an instant transition even when the state is the same.
 */
#include "platform/ui/selectable.h"

#include <algorithm>

#include "platform/object/world.h"
#include "platform/ui/canvas_group.h"

namespace Platform
{
const glm::vec4& SColorBlock::Of(ESelectionState state) const
{
    switch (state)
    {
        case ESelectionState::Highlighted:
            return Highlighted;
        case ESelectionState::Pressed:
            return Pressed;
        case ESelectionState::Disabled:
            return Disabled;
        case ESelectionState::Selected:
            return Selected;
        // None has no colour of its own and shows as Normal.
        default:
            return Normal;
    }
}

CGraphic* CSelectable::TargetGraphic() const
{
    // Once SetTargetGraphic was called its value counts even when null, so passing null turns
    // tinting off instead of falling back to the object's own graphic.
    if (m_targetSet)
        return m_target.Get();
    const CRectTransform* rect = RectTransform();
    return rect != nullptr ? rect->Slots().Graphic : nullptr;
}

bool CSelectable::IsInteractable() const
{
    const CRectTransform* rect = RectTransform();
    return m_interactable && IsActiveAndEnabled() && rect != nullptr &&
           CCanvasGroup::AllowsInteraction(*rect);
}

void CSelectable::OnPointerEnter(SPointerEventData& /*data*/)
{
    m_hovered = true;
}

void CSelectable::OnPointerExit(SPointerEventData& /*data*/)
{
    m_hovered = false;
}

void CSelectable::OnPointerDown(SPointerEventData& data)
{
    if (data.Button == kPrimaryButton && IsInteractable())
        m_pressed = true;
}

void CSelectable::OnPointerUp(SPointerEventData& data)
{
    // Interactability is not asked here: a control disabled while held must still drop its press.
    if (data.Button == kPrimaryButton)
        m_pressed = false;
}

void CSelectable::OnSelect(SPointerEventData& /*data*/)
{
    m_selected = true;
}

void CSelectable::OnDeselect(SPointerEventData& /*data*/)
{
    m_selected = false;
}

void CSelectable::OnActivate()
{
    Refresh(true);
}

void CSelectable::OnDeactivate()
{
    m_pressed = false;
    m_hovered = false;
    Refresh(true);
}

void CSelectable::LateTick()
{
    // Comes before the fade step, so a fade begun by this refresh takes its first step in the same
    // frame.
    Refresh(false);
    // Also stops the idle case of 0 >= 0, which would otherwise divide by a zero duration.
    if (m_fadeElapsed >= m_fadeDuration)
        return;
    m_fadeElapsed += static_cast<float>(World().Clock().UnscaledDeltaTime());
    const float t = std::min(m_fadeElapsed / m_fadeDuration, 1.0f);
    if (CGraphic* target = TargetGraphic())
        target->SetTint(glm::mix(m_fadeFrom, m_fadeTo, t));
}

ESelectionState CSelectable::CurrentState() const
{
    if (!IsInteractable())
        return ESelectionState::Disabled;
    // The order of these checks is the priority. A press dragged off the control falls through to
    // Selected or Normal, and shows as Pressed again if the pointer returns while held.
    if (m_pressed && m_hovered)
        return ESelectionState::Pressed;
    if (m_selected)
        return ESelectionState::Selected;
    return m_hovered ? ESelectionState::Highlighted : ESelectionState::Normal;
}

void CSelectable::Refresh(bool instant)
{
    const ESelectionState state = CurrentState();
    if (state == m_state && !instant)
        return;
    m_state = state;
    OnStateTransition(state, instant);
}

void CSelectable::OnStateTransition(ESelectionState state, bool instant)
{
    CGraphic* target = TargetGraphic();
    if (target == nullptr)
        return;
    const glm::vec4 tint = m_colors.Of(state) * m_colors.ColorMultiplier;
    if (instant || m_colors.FadeDuration <= 0.0f)
    {
        target->SetTint(tint);
        m_fadeElapsed = m_fadeDuration = 0.0f;
        return;
    }
    // Starting from the tint shown now keeps a fade cut short by another state change from
    // jumping.
    m_fadeFrom = target->Tint();
    m_fadeTo = tint;
    m_fadeElapsed = 0.0f;
    m_fadeDuration = m_colors.FadeDuration;
}
}  // namespace Platform
