#pragma once

#include "game/interface/menu_id.h"

namespace Pexora
{
class CAutoplayFinger;
class CAutoplayScreen;
class CMenuManager;

// The scripted player before a popup: it takes what the popup gives for a press (a free claim, or one
// paid with an ad), then closes it by its Close button or a tap outside its panel, as a player would.
// A press that did not close the popup is followed by the next after kRepressSeconds, so a popup the
// player does not know is closed too.
class CAutoplayPopups
{
public:
    // [Units: s]
    static constexpr double kRepressSeconds = 1.0;

    CAutoplayPopups(CMenuManager& menus, CAutoplayScreen& screen, CAutoplayFinger& finger)
        : menus(menus), screen(screen), finger(finger)
    {
    }

    // Acts on the front popup at game time now; false when none is open.
    bool Play(double now);

private:
    struct SPopup;
    void Handle(const SPopup& popup, double now);

    CMenuManager& menus;
    CAutoplayScreen& screen;
    CAutoplayFinger& finger;
    EMenuId claimed = EMenuId::None;  // the open popup whose claim was pressed
    double pressTime = -kRepressSeconds;
};
}  // namespace Pexora
