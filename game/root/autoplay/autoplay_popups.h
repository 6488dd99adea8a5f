#pragma once

#include <utility>
#include <vector>

#include "game/interface/menu_id.h"

namespace Pexora
{
class CAutoplayFinger;
class CAutoplayScreen;
class CMenuManager;
class IAutoplayTaker;

// The scripted player before a popup: it takes what the popup gives for a press (a free claim, or one
// paid with an ad), then closes it by its Close button or a tap outside its panel, as a player would.
// A press that did not close the popup is followed by the next after kRepressSeconds, so a popup the
// player does not know is closed too. A menu with many claim buttons has a taker press them first.
class CAutoplayPopups
{
public:
    // [Units: s]
    static constexpr double kRepressSeconds = 1.0;

    CAutoplayPopups(CMenuManager& menus, CAutoplayScreen& screen, CAutoplayFinger& finger)
        : menus(menus), screen(screen), finger(finger)
    {
    }

    // The taker must outlive the player; it presses the menu's claims in place of its one claim button.
    void TakeWith(EMenuId menu, IAutoplayTaker& taker) { takers.emplace_back(menu, &taker); }
    // Acts on the front popup at game time now; false when none is open.
    bool Play(double now);

private:
    struct SPopup;
    void Handle(const SPopup& popup, double now);
    // Presses what the popup gives; false when nothing (more) is to be pressed there now.
    bool Claim(const SPopup& popup);
    IAutoplayTaker* TakerOf(EMenuId menu) const;

    CMenuManager& menus;
    CAutoplayScreen& screen;
    CAutoplayFinger& finger;
    std::vector<std::pair<EMenuId, IAutoplayTaker*>> takers;
    EMenuId claimed = EMenuId::None;  // the open popup whose claim was pressed
    EMenuId asked = EMenuId::None;    // the open popup whose taker was asked
    double pressTime = -kRepressSeconds;
};
}  // namespace Pexora
