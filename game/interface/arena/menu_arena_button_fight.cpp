/*
 * Extends the arena button with a label that follows the player's level, and hands the click to
 * the menu after the base class has played its sound.
 */
#include "game/interface/arena/menu_arena_button_fight.h"

#include "game/interface/arena/button_variable_graphics.h"
#include "game/interface/menu_arena.h"
#include "game/model/player_data/player_data_manager.h"

namespace Pexora
{
void CMenuArenaButtonFight::Init(CMenuArena& owner)
{
    CMenuArenaButton::Init(owner);
    labelLevel.Init();
    if (graphics != nullptr)
        graphics->Init();
    if (CPlayerDataManager* playerData = owner.PlayerData())
    {
        progress = &playerData->Progress();
        progress->OnLevelChanged.AddListener({this, &CMenuArenaButtonFight::OnLevelChanged});
        // Fills the label with the current level; the listener serves the later changes.
        OnLevelChanged(progress->Level());
    }
}

void CMenuArenaButtonFight::OnLevelChanged(int level)
{
    labelLevel.SetText(CMenuArena::LevelText(level));
}

void CMenuArenaButtonFight::OnButtonClick()
{
    CMenuArenaButton::OnButtonClick();
    if (menu != nullptr)
        menu->OnButtonFightClick();
}

void CMenuArenaButtonFight::OnTeardown()
{
    CMenuArenaButton::OnTeardown();
    // progress is set only together with adding the listener, so null means there is none to
    // remove.
    if (progress != nullptr)
        progress->OnLevelChanged.RemoveListener({this, &CMenuArenaButtonFight::OnLevelChanged});
}
}  // namespace Pexora
