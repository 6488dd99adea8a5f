#include "engine/presentation/menus/menu_auto_disable_button.h"

#include "platform/ui/clickable.h"

namespace VelmoEngine
{
void CMenuAutoDisableButton::OnCreate()
{
    m_button = GetComponent<Platform::CClickable>();
}

void CMenuAutoDisableButton::SetInteractable(bool state)
{
    // The button may have been added to the object after this part.
    if (!m_button)
        m_button = GetComponent<Platform::CClickable>();
    if (Platform::CClickable* button = m_button.Get())
        button->SetInteractable(state);
}
}  // namespace VelmoEngine
