#pragma once

#include "game/root/autoplay/autoplay_taker.h"

namespace Pexora
{
class CAutoplayFinger;
class CMenuManager;

// The scripted player in the treasure hunt: it claims the carts in their order, the free ones and those
// paid with an ad, each once the one before has driven off.
class CAutoplayTreasureHunt final : public IAutoplayTaker
{
public:
    CAutoplayTreasureHunt(CMenuManager& menus, CAutoplayFinger& finger) : menus(menus), finger(finger) {}

    bool TakeNext(bool first) override;

private:
    CMenuManager& menus;
    CAutoplayFinger& finger;
    int pressedIndex = -1;  // the cart last pressed while the menu is open
};
}  // namespace Pexora
