/*
 * Runs one queued menu opening. Get fills a pooled action, Execute looks the menu up only when the
 * action's turn comes, and Return hands the action back to the pool. A missing or unwilling menu
 * is refused; otherwise the success callback runs before the opening starts.
 */
#include "engine/presentation/menus/menu_open_action.h"

#include "engine/presentation/menus/menu_action_factory.h"
#include "engine/presentation/menus/menu_base.h"
#include "engine/presentation/menus/menu_manager_base.h"
#include "platform/core/format.h"

namespace VelmoEngine
{
CMenuOpenAction* CMenuOpenAction::Get(CMenuManagerBase* manager, int menuId, CompleteCallback onComplete,
                                      FailCallback onFail, std::optional<int> strategyId)
{
    CMenuOpenAction* action = CMenuActionFactory<CMenuOpenAction>::Get();
    action->BaseInit(manager, menuId, std::move(onComplete), std::move(onFail));
    // Written even when empty, so a reused action does not keep the strategy of its previous use.
    action->strategyId = strategyId;
    return action;
}

std::string CMenuOpenAction::ToString() const
{
    return Platform::Format("{0}, {1}: {2}", CMenuActionBase::ToString(), "strategyId",
                            strategyId ? std::to_string(*strategyId) : std::string());
}

void CMenuOpenAction::Execute()
{
    CMenuBase* menu = menuManager->GetMenu<CMenuBase>(MenuId);
    if (menu == nullptr || !menu->CanBeOpened())
    {
        RefuseAndRelease();
        return;
    }
    // Copied before the callback runs, so the EnableMenu call below reads nothing from this
    // action.
    const std::optional<int> strategy = strategyId;
    RunComplete(*menu);
    // Nothing of this action after this: the opening may end at once and hand it back to its pool.
    menu->EnableMenu(strategy);
}

void CMenuOpenAction::Return()
{
    CMenuActionFactory<CMenuOpenAction>::Return(this);
}
}  // namespace VelmoEngine
