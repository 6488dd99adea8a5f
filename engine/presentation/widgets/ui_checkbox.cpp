#include "engine/presentation/widgets/ui_checkbox.h"

namespace VelmoEngine
{
void CUiCheckbox::Toogle()
{
    isSelected = !isSelected;
    if (Platform::CImage* image = indicatorImage.Get())
        image->SetSprite(isSelected ? selectedIcon : nonSelectedIcon);
    OnCheckboxToggled.Invoke(isSelected);
}

// Toggling from the opposite state makes the icon and the event follow.
void CUiCheckbox::SetState(bool state)
{
    isSelected = !state;
    Toogle();
}
}  // namespace VelmoEngine
