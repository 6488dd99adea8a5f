/*
 * Adds a sound to the action button on the same object, playing it through the audio controller of
 * the parent menu's manager. If either is missing, nothing is added.
 */
#include "game/interface/buttons/button_sound.h"

#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/menu_manager.h"
#include "game/interface/menu_pexora.h"
#include "game/model/audio/audio_controller.h"
#include "platform/object/object.h"

namespace Pexora
{
void CButtonSound::InitMenuPart()
{
    auto* button = GetComponent<COnClickActionButton>();
    const auto* menu = Object().GetComponentInParent<CMenuPexora>();
    const CMenuManager* menus = menu != nullptr ? menu->GameMenuManager() : nullptr;
    ISoundPlayer* sounds = menus != nullptr ? menus->Context().Audio : nullptr;
    if (button == nullptr || sounds == nullptr)
        return;
    // The sound is copied here, so changing audioToPlay later has no effect on this action.
    button->AddAction([sounds, sound = audioToPlay] { sounds->Play(sound); });
}
}  // namespace Pexora
