/*
 * Declares a menu part that ties its own object's active state to three menu events: setup, start
 * of opening and end of closing.
 */
#pragma once

#include "engine/presentation/menus/menu_part.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
// Keeps its object inactive while its menu is closed.
class CUiMenuAutoDisableObject final : public Platform::CComponent,
                                       public IMenuPartInit,
                                       public IMenuPartOpenStart,
                                       public IMenuPartCloseEnd
{
public:
    void InitMenuPart() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

private:
    // Not owned; null until InitMenuPart stores the object, so that call has to come before the
    // other two.
    Platform::CObject* m_object = nullptr;
};
}  // namespace VelmoEngine
