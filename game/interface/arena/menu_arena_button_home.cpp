/*
 * Gates the way home by the player's level: opening the menu shows or hides the lock, and a tap
 * reads the level anew to choose between going home and a tooltip.
 */
#include "game/interface/arena/menu_arena_button_home.h"

#include "engine/foundation/core/extension.h"
#include "game/interface/menu_arena.h"
#include "game/model/player_data/player_data_manager.h"

namespace Pexora
{
void CMenuArenaButtonHome::Init(CMenuArena& owner)
{
    CMenuArenaButton::Init(owner);
    label.Init();
    label.SetText(CMenuArena::LevelText(kUnlockLevel));
}

void CMenuArenaButtonHome::InitData()
{
    // Level 6 shows the lock and level 7 hides it; without player data the lock stays as it was.
    if (menu != nullptr && menu->PlayerData() != nullptr)
        VelmoEngine::CExtension::SetEnableCanvas(canvasGroupLock,
                                                 IsLocked(menu->PlayerData()->Progress().Level()));
}

void CMenuArenaButtonHome::OnButtonClick()
{
    CMenuArenaButton::OnButtonClick();
    if (menu == nullptr || menu->PlayerData() == nullptr)
        return;
    if (IsLocked(menu->PlayerData()->Progress().Level()))
        menu->ShowTooltip(CMenuArena::kRequiredLevelKey, {std::to_string(kUnlockLevel)});
    else
        menu->GoHome();
}
}  // namespace Pexora
