#pragma once

#include "game/interface/menu_id.h"
#include "game/interface/menu_pexora.h"

namespace Pexora
{
// The arena menu over the board. Until its unit buy bar is drawn it only stands open while the player
// prepares a battle.
class CMenuArena : public CMenuPexora
{
public:
    int GetMenuId() const override { return ToInt(EMenuId::Arena); }
    // The arena is left through its own buttons, never by the back key.
    bool CanBeClosedByEscape() const override { return false; }
    // Called by the manager each time the menu opens.
    void InitData() {}
};
}  // namespace Pexora
