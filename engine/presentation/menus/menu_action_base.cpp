#include "engine/presentation/menus/menu_action_base.h"

#include <utility>

#include "engine/presentation/menus/menu_manager_base.h"
#include "platform/core/format.h"

namespace VelmoEngine
{
std::string CMenuActionBase::ToString() const
{
    return Platform::Format("{0}: {1}", "MenuId", MenuId);
}

void CMenuActionBase::Reset()
{
    onComplete = {};
    onFail = {};
}

void CMenuActionBase::BaseInit(CMenuManagerBase* manager, int menuId, CompleteCallback complete,
                               FailCallback fail)
{
    MenuId = menuId;
    menuManager = manager;
    onComplete = std::move(complete);
    onFail = std::move(fail);
}

void CMenuActionBase::RunComplete(CMenuBase& menu)
{
    // Taken out first: the callback may queue further actions, which reuse pooled ones.
    if (CompleteCallback callback = std::exchange(onComplete, {}))
        callback(&menu);
}

void CMenuActionBase::RefuseAndRelease()
{
    if (FailCallback callback = std::exchange(onFail, {}))
        callback();
    menuManager->ReleaseCurrentAction();
}
}  // namespace VelmoEngine
