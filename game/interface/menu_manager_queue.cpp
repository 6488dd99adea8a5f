/*
 * Holds popup requests and hands them to the menu manager one at a time. Append stores a request
 * and asks for a start; the start launches a routine that checks the manager for popups, waits a
 * frame and opens the best request. When the check finds one, the routine ends with the queue
 * untouched, so a later TryProcessNextMenu call has to pick it up.
 */
#include "game/interface/menu_manager_queue.h"

#include <algorithm>

#include "engine/presentation/menus/menu_base.h"
#include "engine/presentation/menus/menu_manager_base.h"
#include "engine/presentation/menus/menu_open_action.h"
#include "platform/object/world.h"

namespace Pexora
{
CMenuManagerQueue::CMenuManagerQueue(VelmoEngine::CMenuManagerBase& pMenuManager) : menuManager(pMenuManager)
{
    queue.reserve(kInitialQueueCapacity);
}

void CMenuManagerQueue::Append(CMenuOpenCommand command)
{
    // The id stays recorded after its command leaves the queue, which is how IsPopup still knows
    // the menu while it is open. A repeated id adds nothing here but still queues a second
    // command.
    queuedMenusDb.insert(ToInt(command.MenuId));
    queue.push_back(std::move(command));
    TryProcessNextMenu();
}

bool CMenuManagerQueue::IsProcessing() const
{
    return processingMenu.Valid() && menuManager.World().Routines().IsRunning(processingMenu);
}

void CMenuManagerQueue::TryProcessNextMenu()
{
    if (IsProcessing())
        return;
    processingMenu = menuManager.StartRoutine(OpenNextMenu());
}

Platform::CRoutine CMenuManagerQueue::OpenNextMenu()
{
    if (IsAnyMenuOpeningOrOpened())
        co_return;
    // Requests appended during this wait still compete: order 1 followed by order 5 opens 5 first.
    co_await Platform::NextFrame();
    // The next popup waits for the next trigger: this one's own end of opening or closing.
    if (std::optional<CMenuOpenCommand> next = GetMenu())
        menuManager.OpenMenu(ToInt(next->MenuId), std::move(next->OnSuccess), {}, false, std::nullopt);
}

std::optional<CMenuManagerQueue::CMenuOpenCommand> CMenuManagerQueue::GetMenu()
{
    if (queue.empty())
        return std::nullopt;
    // max_element keeps the first of equal orders, so equal orders open in order of arrival.
    const auto best = std::max_element(queue.begin(), queue.end(),
                                       [](const auto& a, const auto& b) { return a.Order < b.Order; });
    // Moved out before the erase, which shifts later elements and invalidates best.
    CMenuOpenCommand command = std::move(*best);
    queue.erase(best);
    return command;
}

bool CMenuManagerQueue::IsAnyMenuOpeningOrOpened() const
{
    if (const VelmoEngine::CMenuActionBase* current = menuManager.CurrentProcessingMenu())
        if (IsPopup(current->MenuId))
            return true;
    // An open action counts here whatever its menu, popup or not.
    const auto& actions = menuManager.QueuedActions();
    if (std::any_of(actions.begin(), actions.end(),
                    [](const VelmoEngine::CMenuActionBase* action)
                    { return dynamic_cast<const VelmoEngine::CMenuOpenAction*>(action) != nullptr; }))
        return true;
    const auto& opened = menuManager.OpenedMenus();
    return std::any_of(opened.begin(), opened.end(),
                       [this](const VelmoEngine::CMenuBase* menu) { return IsPopup(menu->GetMenuId()); });
}
}  // namespace Pexora
