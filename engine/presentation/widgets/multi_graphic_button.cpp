/*
 * Fades the tint of a group of graphics whenever the button changes state. OnBegin collects the
 * graphics, OnStateTransition notes the tints to start from and the colour to reach, and LateTick
 * moves the blend on until the duration has passed. The target list and the start tints are
 * parallel arrays and must keep the same length.
 */
#include "engine/presentation/widgets/multi_graphic_button.h"

#include <algorithm>

#include "platform/object/world.h"
#include "platform/ui/graphic.h"

namespace VelmoEngine
{
void CMultiGraphicButton::OnBegin()
{
    Platform::CClickable::OnBegin();
    graphicTargets.clear();
    if (Platform::CGraphic* target = TargetGraphic())
    {
        std::vector<Platform::CGraphic*> graphics;
        target->Object().GetComponentsInChildren(graphics, true);
        graphicTargets.assign(graphics.begin(), graphics.end());
    }
    fadeFrom.resize(graphicTargets.size());
    // The state shown before the graphics were known reaches them now.
    OnStateTransition(State(), true);
}

void CMultiGraphicButton::LateTick()
{
    Platform::CClickable::LateTick();
    // Also returns when the duration is zero, so the division below never has a zero divisor.
    if (fadeElapsed >= fadeDuration)
        return;
    fadeElapsed += static_cast<float>(World().Clock().UnscaledDeltaTime());
    // The clamp stops a long frame overshooting: with a duration of 0.1, 0.04 elapsed gives 0.4
    // and 0.13 gives 1.
    ApplyFade(std::min(fadeElapsed / fadeDuration, 1.0f));
}

void CMultiGraphicButton::OnStateTransition(Platform::ESelectionState state, bool instant)
{
    // Starting from the tint now shown lets a state change in mid-fade carry on without a jump.
    // Before OnBegin the list is empty and this does nothing.
    for (size_t i = 0; i < graphicTargets.size(); ++i)
        if (const Platform::CGraphic* graphic = graphicTargets[i].Get())
            fadeFrom[i] = graphic->Tint();
    fadeTo = StateColor(Colors(), state);
    fadeElapsed = 0.0f;
    fadeDuration = instant ? 0.0f : Colors().FadeDuration;
    // An instant change is applied here, because LateTick skips a fade of zero length.
    if (fadeDuration <= 0.0f)
        ApplyFade(1.0f);
}

glm::vec4 CMultiGraphicButton::StateColor(const Platform::SColorBlock& colors,
                                          Platform::ESelectionState state)
{
    switch (state)
    {
        case Platform::ESelectionState::Normal:
        case Platform::ESelectionState::Highlighted:
        case Platform::ESelectionState::Pressed:
        case Platform::ESelectionState::Selected:
        case Platform::ESelectionState::Disabled:
            return colors.Of(state);
        default:
            return glm::vec4(1.0f);
    }
}

void CMultiGraphicButton::ApplyFade(float t)
{
    for (size_t i = 0; i < graphicTargets.size(); ++i)
        if (Platform::CGraphic* graphic = graphicTargets[i].Get())
            graphic->SetTint(glm::mix(fadeFrom[i], fadeTo, t));
}
}  // namespace VelmoEngine
