#pragma once

#include "engine/presentation/menus/menu_part.h"
#include "platform/object/component.h"

namespace Pexora
{
// A "tap to continue" hint of a menu; its kinds fade it in or pulse it while the menu is open.
class CTapToContinueBase : public Platform::CComponent,
                           public VelmoEngine::IMenuPartInit,
                           public VelmoEngine::IMenuPartOpenStart,
                           public VelmoEngine::IMenuPartCloseEnd
{
public:
    void InitMenuPart() override {}
    void OnMenuOpenStart() override {}
    void OnMenuCloseEnd() override {}
};
}  // namespace Pexora
