/*
 * Runs the ordinary menu close to its end before telling the manager, if any.
 */
#include "engine/presentation/menus/popup_base.h"

#include "engine/presentation/menus/menu_manager_base.h"

namespace VelmoEngine
{
void CPopupBase::MenuCloseEnd()
{
    CMenuBase::MenuCloseEnd();
    if (CMenuManagerBase* manager = Manager())
        manager->OnPopupClose(*this);
}
}  // namespace VelmoEngine
