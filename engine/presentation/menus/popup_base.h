#pragma once

#include "engine/presentation/menus/menu_base.h"

namespace VelmoEngine
{
// A menu shown through the manager's popup queue, one at a time, higher priorities first.
class CPopupBase : public CMenuBase
{
public:
    int priority = 0;  // designer setting

    int Priority() const { return priority; }

protected:
    // Frees the popup slot once the closing has ended, so the next popup can show.
    void MenuCloseEnd() override;
};
}  // namespace VelmoEngine
