/*
 * Opens the store page from the settings menu, finding the services through the menu above the
 * button.
 */
#include "game/menus/settings/menu_settings_rate_us.h"

#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/menu_manager.h"
#include "game/menus/settings/menu_settings.h"
#include "game/menus/store_page.h"
#include "platform/object/object.h"

namespace Pexora
{
void CMenuSettingsRateUs::InitMenuPart()
{
    // A missing button leaves the flag unset; once set, it keeps a repeated set-up from adding a
    // second action.
    if (bound || rateUsButton == nullptr)
        return;
    bound = true;
    rateUsButton->AddAction(
        [this]
        {
            // Looked up at the tap, not at set-up, so the row need not wait for the services;
            // without them the tap does nothing.
            const auto* menu = Object().GetComponentInParent<CMenuSettings>();
            if (const SMenuManagerContext* context = menu != nullptr ? menu->Context() : nullptr)
                OpenStorePage(context->Urls);
        });
}
}  // namespace Pexora
