/*
 * Finds the settings menu above the row, takes the player's settings from its services and then
 * lets the derived row bind.
 */
#include "game/menus/settings/menu_settings_row.h"

#include "game/interface/menu_manager.h"
#include "game/menus/settings/menu_settings.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/object.h"

namespace Pexora
{
void CMenuSettingsRow::InitMenuPart()
{
    if (settings != nullptr)
        return;
    const auto* menu = Object().GetComponentInParent<CMenuSettings>();
    const SMenuManagerContext* context = menu != nullptr ? menu->Context() : nullptr;
    if (context == nullptr || context->PlayerData == nullptr)
        return;
    // Set before Bind, since the derived rows call Settings() there without a check. It also marks
    // the row as bound.
    settings = &context->PlayerData->Settings();
    Bind(*context);
}
}  // namespace Pexora
