/*
 * Multiplies the colours of the collected graphics by the dimming factors when switched off and by
 * their reciprocals when switched on. The graphics are gathered once, by whichever comes first of
 * OnBegin and SetInteractable, so ones added later are not touched.
 */
#include "engine/presentation/widgets/ui_button_interactable.h"

#include <algorithm>

#include "platform/object/object.h"

namespace VelmoEngine
{
void CUiButtonInteractable::SetInteractable(bool state)
{
    TryInit();
    // Repeating a state must stop here: a second multiplication by 0.5 would dim to 0.25.
    if (state == isInteractable)
        return;
    isInteractable = state;
    if (affectButtonInteractibility)
        if (Platform::CClickable* own = button.Get())
            own->SetInteractable(state);
    // With a factor of 0.5, a red of 0.8 becomes 0.4, and the reciprocal 2 brings it back to 0.8.
    const float colorMod = state ? 1.0f / std::max(dissabledColorMod, kMinMod) : dissabledColorMod;
    const float alphaMod = state ? 1.0f / std::max(dissabledAlphaMod, kMinMod) : dissabledAlphaMod;
    for (const auto& element : uiElements)
        if (Platform::CGraphic* graphic = element.Get())
        {
            const glm::vec4& color = graphic->Color();
            graphic->SetColor({color.r * colorMod, color.g * colorMod, color.b * colorMod,
                               std::clamp(color.a * alphaMod, 0.0f, 1.0f)});
        }
}

void CUiButtonInteractable::TryInit()
{
    if (isInited)
        return;
    isInited = true;
    std::vector<Platform::CGraphic*> graphics;
    Object().GetComponentsInChildren(graphics, true);
    uiElements.assign(graphics.begin(), graphics.end());
    button = GetComponent<Platform::CClickable>();
}
}  // namespace VelmoEngine
