/*
 * Routes a button's click to the virtual OnButtonClick, which derived buttons extend; Init
 * registers the listener and teardown removes it.
 */
#include "game/interface/arena/menu_arena_button.h"

#include "game/interface/menu_arena.h"
#include "platform/ui/clickable.h"

namespace Pexora
{
void CMenuArenaButton::Init(CMenuArena& owner)
{
    CMenuArenaComponent::Init(owner);
    RegisterEvents();
}

void CMenuArenaButton::RegisterEvents()
{
    if (button != nullptr)
        button->OnClick().AddListener([this] { OnButtonClick(); });
}

void CMenuArenaButton::UnregisterEvents()
{
    // Drops all listeners of the button, also those added elsewhere.
    if (button != nullptr)
        button->OnClick().RemoveAllListeners();
}

void CMenuArenaButton::OnButtonClick()
{
    if (menu != nullptr)
        menu->PlaySound(EAudio::Click);
}

void CMenuArenaButton::OnTeardown()
{
    UnregisterEvents();
}
}  // namespace Pexora
