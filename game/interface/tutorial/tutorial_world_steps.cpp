/*
 * Holds the two steps that lead from the arena to the world map and on to the daily challenges.
 * Process in each is written to be run again: it checks whether the goal is already reached, then
 * whether something must be waited for, and only then points at a button and listens for the
 * result. Callbacks either end the step or run Process once more.
 */
#include "game/interface/tutorial/tutorial_world_steps.h"

#include "game/interface/menu_arena.h"
#include "game/interface/menu_manager.h"
#include "game/interface/tutorial/tutorial_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/game_system_manager.h"

namespace Pexora
{
void CTutorialComponentOpenWorld::Process()
{
    CTutorialComponent::Process();
    CGameSystemManager* systems = Context().GameSystems;
    // Checked before the level and the menu, so a player already in the world passes the step
    // without being pointed anywhere.
    if (systems != nullptr && systems->ActiveSystem() == EGameSystemType::World)
    {
        ChangeState();
        return;
    }
    CPlayerDataProgress& progress = Context().PlayerData->Progress();
    if (progress.Level() < CTutorialController::kWorldOpenLevel)
    {
        // The overlay must not hold back touches while the player still has levels to play. A
        // change to level 6 is ignored; reaching 7 runs Process again.
        Controller().ReleaseHighlight();
        Listen(progress.OnLevelChanged,
               [this](int level)
               {
                   if (level >= CTutorialController::kWorldOpenLevel)
                       Process();
               });
        return;
    }
    CMenuArena* menu = ActiveArenaMenu();
    if (menu == nullptr)
    {
        WaitForMenuOpening(EMenuId::Arena);
        return;
    }
    Platform::CRectTransform* home = menu->GetButtonHomeTransform();
    // A missing system manager fails here too, since without it the change to the world could not
    // be heard.
    if (home == nullptr || systems == nullptr)
    {
        Fail("Unknown transform", EMenuId::Arena);
        return;
    }
    PointAt(*home, kOffset, *home);
    Listen(
        systems->OnGameSystemChanged,
        [this](EGameSystemType type)
        {
            if (type == EGameSystemType::World)
                ChangeState();
        },
        systems);
}

void CTutorialComponentOpenDailyChallenge::Process()
{
    CTutorialComponent::Process();
    CMenuManager* menus = Context().Menus;
    if (menus == nullptr)
        return;
    // Tested before the main panel, because once the daily challenges are open nothing is left to
    // point at.
    if (menus->IsMenuActive(ToInt(EMenuId::DailyChallenge)))
    {
        ChangeState();
        return;
    }
    if (!menus->IsMenuActive(ToInt(EMenuId::MainPanel)))
    {
        WaitForMenuOpening(EMenuId::MainPanel);
        return;
    }
    // An unset lookup function is treated like a missing button and ends in the same failure.
    Platform::CRectTransform* button =
        Context().MainPanelButton ? Context().MainPanelButton(kDailyButton) : nullptr;
    if (button == nullptr)
    {
        Fail("Unknown transform", EMenuId::MainPanel);
        return;
    }
    PointAt(*button, kOffset, *button);
    // Opening the main panel again runs Process anew to find and point at the button; menus other
    // than these two are ignored.
    Listen(
        menus->OnMenuOpenStartCallback,
        [this](VelmoEngine::CMenuBase& menu)
        {
            if (menu.GetMenuId() == ToInt(EMenuId::DailyChallenge))
                ChangeState();
            else if (menu.GetMenuId() == ToInt(EMenuId::MainPanel))
                Process();
        },
        menus);
}
}  // namespace Pexora
