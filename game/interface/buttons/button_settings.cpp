/*
 * Listens to the clickable on its own object and opens the settings through the menu manager found
 * via the parent menu. InitMenuPart attaches the listener and OnTeardown removes it.
 */
#include "game/interface/buttons/button_settings.h"

#include "game/interface/menu_manager.h"
#include "game/interface/menu_pexora.h"
#include "game/model/audio/audio_controller.h"
#include "platform/object/object.h"
#include "platform/ui/clickable.h"

namespace Pexora
{
void CButtonSettings::InitMenuPart()
{
    // A button already found means the listener is attached; a second one would open the settings
    // twice per click.
    if (button != nullptr)
        return;
    const auto* menu = Object().GetComponentInParent<CMenuPexora>();
    menus = menu != nullptr ? menu->GameMenuManager() : nullptr;
    button = GetComponent<Platform::CClickable>();
    if (button != nullptr)
        clickListener = button->OnClick().AddListener([this] { OnClick(); });
}

void CButtonSettings::OnClick()
{
    if (menus == nullptr)
        return;
    if (CAudioController* audio = menus->Context().Audio)
        audio->Play(EAudio::Click);
    menus->OpenSettings();
}

void CButtonSettings::OnTeardown()
{
    if (button != nullptr && clickListener >= 0)
        button->OnClick().RemoveListener(clickListener);
    button = nullptr;
}
}  // namespace Pexora
