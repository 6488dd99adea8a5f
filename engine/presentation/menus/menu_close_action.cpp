/*
 * Carries out one queued close request: Get fills an action from the pool, the manager tests
 * IsValid when its turn comes, Execute starts the closing and Return gives the action back.
 */
#include "engine/presentation/menus/menu_close_action.h"

#include "engine/presentation/menus/menu_action_factory.h"
#include "engine/presentation/menus/menu_base.h"
#include "engine/presentation/menus/menu_manager_base.h"

namespace VelmoEngine
{
CMenuCloseAction* CMenuCloseAction::Get(CMenuManagerBase* manager, int menuId, CompleteCallback onComplete,
                                        FailCallback onFail)
{
    CMenuCloseAction* action = CMenuActionFactory<CMenuCloseAction>::Get();
    action->BaseInit(manager, menuId, std::move(onComplete), std::move(onFail));
    return action;
}

bool CMenuCloseAction::IsValid() const
{
    return menuManager->IsOpened(MenuId);
}

void CMenuCloseAction::Execute()
{
    CMenuBase* menu = menuManager->GetMenu<CMenuBase>(MenuId);
    // CanBeClosed is virtual, so a menu that passed IsValid can still refuse here.
    if (menu == nullptr || !menu->CanBeClosed())
    {
        RefuseAndRelease();
        return;
    }
    // The completion runs as the closing begins, so a callback must not count on the menu being
    // gone.
    RunComplete(*menu);
    // Nothing after this: the closing may end at once and hand this action back to its pool.
    menu->DisableMenu();
}

void CMenuCloseAction::Return()
{
    CMenuActionFactory<CMenuCloseAction>::Return(this);
}
}  // namespace VelmoEngine
