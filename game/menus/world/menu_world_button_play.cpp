/*
 * Keeps the Play button's label in step with the player's level and turns a press into the menu's
 * Play. The base Init stores the menu and then calls the virtual RegisterEvents, so both the click
 * and the level listener are attached from there. The optional tween runs from the menu's opening
 * until it has closed.
 */
#include "game/menus/world/menu_world_button_play.h"

#include <string>

#include "engine/presentation/tweens/tweener.h"
#include "game/menus/world/menu_world.h"
#include "game/model/player_data/player_data_manager.h"

namespace Pexora
{
void CMenuWorldButtonPlay::Init(CMenuWorld& owner)
{
    CMenuWorldButton::Init(owner);
    labelLevel.Init();
    // The listener reports later changes, so the label's first text has to be set by hand.
    if (const CPlayerDataManager* data = owner.PlayerDataManager())
        OnLevelChanged(data->Progress().Level());
}

void CMenuWorldButtonPlay::RegisterEvents()
{
    CMenuWorldButton::RegisterEvents();
    if (CPlayerDataManager* data = menu->PlayerDataManager(); data != nullptr && !listening)
    {
        data->Progress().OnLevelChanged.AddListener({this, &CMenuWorldButtonPlay::OnLevelChanged});
        listening = true;
    }
}

void CMenuWorldButtonPlay::UnregisterEvents()
{
    CMenuWorldButton::UnregisterEvents();
    // Teardown can come before Init has set menu, hence the null check that RegisterEvents does
    // without.
    if (CPlayerDataManager* data = menu != nullptr ? menu->PlayerDataManager() : nullptr;
        data != nullptr && listening)
        data->Progress().OnLevelChanged.RemoveListener({this, &CMenuWorldButtonPlay::OnLevelChanged});
    listening = false;
}

void CMenuWorldButtonPlay::OnLevelChanged(int level)
{
    labelLevel.SetText("Level " + std::to_string(level));
}

void CMenuWorldButtonPlay::InitData()
{
    if (tweener != nullptr)
        tweener->Tween();
}

void CMenuWorldButtonPlay::Release()
{
    if (tweener != nullptr)
        tweener->Stop();
}

void CMenuWorldButtonPlay::OnButtonClick()
{
    // The base call plays the click sound before Play acts on the press.
    CMenuWorldButton::OnButtonClick();
    menu->Play();
}
}  // namespace Pexora
