/*
 * Ties a designer-set clickable to the virtual OnButtonClick, which plays the click sound here and
 * is extended by derived buttons with their own action.
 */
#include "game/menus/world/menu_world_button.h"

#include "game/menus/world/menu_world.h"
#include "platform/ui/clickable.h"

namespace Pexora
{
void CMenuWorldButton::Init(CMenuWorld& owner)
{
    // Must be set before RegisterEvents, whose override in the play button dereferences menu.
    menu = &owner;
    RegisterEvents();
}

void CMenuWorldButton::RegisterEvents()
{
    // A negative clickListener means unregistered, so a repeated call adds no second listener.
    if (button != nullptr && clickListener < 0)
        clickListener = button->OnClick().AddListener([this] { OnButtonClick(); });
}

void CMenuWorldButton::UnregisterEvents()
{
    if (button != nullptr && clickListener >= 0)
        button->OnClick().RemoveListener(clickListener);
    clickListener = -1;
}

void CMenuWorldButton::OnButtonClick()
{
    if (menu != nullptr)
        menu->PlaySound(EAudio::Click);
}
}  // namespace Pexora
