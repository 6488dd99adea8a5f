/*
 * Gives the settings rows their way to the game's services and plays a click as the menu starts to
 * close.
 */
#include "game/menus/settings/menu_settings.h"

#include "game/interface/menu_id.h"
#include "game/interface/menu_manager.h"

namespace Pexora
{
int CMenuSettings::GetMenuId() const
{
    return ToInt(EMenuId::Settings);
}

const SMenuManagerContext* CMenuSettings::Context() const
{
    // Looked up anew on each call, so callers must handle null for as long as no manager exists.
    const CMenuManager* menus = GameMenuManager();
    return menus != nullptr ? &menus->Context() : nullptr;
}

void CMenuSettings::MenuCloseStart()
{
    CMenuPexora::MenuCloseStart();
    PlaySound(EAudio::Click);
}
}  // namespace Pexora
