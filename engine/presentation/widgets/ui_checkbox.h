#pragma once

#include <cstdint>

#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_event.h"
#include "platform/ui_render/sprite_catalogue.h"

namespace VelmoEngine
{
// A designer-wired interface event with one bool.
using CUiEventBool = Platform::CUiEvent<bool>;

// A checkbox: its indicator shows one of two icons and every toggle is announced with the new state.
class CUiCheckbox : public Platform::CComponent
{
public:
    // Designer data.
    void SetIndicator(Platform::CImage* image, uint32_t selected, uint32_t nonSelected)
    {
        indicatorImage = image;
        selectedIcon = selected;
        nonSelectedIcon = nonSelected;
    }

    CUiEventBool OnCheckboxToggled;
    bool IsSelected() const { return isSelected; }

    virtual void Toogle();
    // Shows the state and announces it.
    void SetState(bool state);
    // Click target of the checkbox's button.
    void button_CheckBoxToogle() { Toogle(); }

private:
    Platform::CHandle<Platform::CImage> indicatorImage;
    uint32_t selectedIcon = Platform::kNoSprite;
    uint32_t nonSelectedIcon = Platform::kNoSprite;
    bool isSelected = false;
};
}  // namespace VelmoEngine
