/*
 * Finishes a popup's close through the base menu, then reports it to its manager, if any.
 */
#include "engine/presentation/popup_base.h"

#include "engine/presentation/menu_manager_base.h"

namespace VelmoEngine
{
void CPopupBase::MenuCloseEnd()
{
    CMenuBase::MenuCloseEnd();
    if (CMenuManagerBase* manager = Manager())
        manager->OnPopupClose(*this);
}
}  // namespace VelmoEngine
