#pragma once

#include "game/interface/menu_pexora.h"

namespace Pexora
{
struct SMenuManagerContext;

// Graphics quality, the sound and music switches and the way to the store page. Every choice goes
// into the player's settings at once.
class CMenuSettings final : public CMenuPexora
{
public:
    int GetMenuId() const override;
    // The menus' services; null before the manager set the menu up.
    const SMenuManagerContext* Context() const;

protected:
    void MenuCloseStart() override;
};
}  // namespace Pexora
