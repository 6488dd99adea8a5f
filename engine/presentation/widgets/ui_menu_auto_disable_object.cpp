/*
 * Switches the object off at menu setup, on when opening starts and off when closing has ended, so
 * it stays active while the menu closes.
 */
#include "engine/presentation/widgets/ui_menu_auto_disable_object.h"

#include "engine/foundation/core/extension.h"

namespace VelmoEngine
{
void CUiMenuAutoDisableObject::InitMenuPart()
{
    m_object = &Object();
    CExtension::SetActiveObject(m_object, false);
}

void CUiMenuAutoDisableObject::OnMenuOpenStart()
{
    CExtension::SetActiveObject(m_object, true);
}

void CUiMenuAutoDisableObject::OnMenuCloseEnd()
{
    CExtension::SetActiveObject(m_object, false);
}
}  // namespace VelmoEngine
