#pragma once

#include "engine/presentation/menus/menu_action_base.h"

namespace VelmoEngine
{
// Closes an open menu.
class CMenuCloseAction final : public CMenuActionBase
{
public:
    static CMenuCloseAction* Get(CMenuManagerBase* manager, int menuId, CompleteCallback onComplete,
                                 FailCallback onFail);

    // Valid while the menu is among the open menus; a menu that closed meanwhile is passed over.
    bool IsValid() const override;
    void Execute() override;
    void Return() override;
};
}  // namespace VelmoEngine
