#pragma once

#include "game/root/autoplay/autoplay_taker.h"

namespace Pexora
{
class CAutoplayFinger;
class CMenuManager;
class CPlayerDataManager;

// The scripted player in the upgrades menu: it buys one upgrade each time the menu opens, the first row
// whose price it can pay. Coins buy units, so a price in coins is paid only out of a small share of them.
class CAutoplayUpgrades final : public IAutoplayTaker
{
public:
    // The largest part of the coins an upgrade may take.
    static constexpr float kMaxCoinsShare = 0.25f;

    CAutoplayUpgrades(CMenuManager& menus, CAutoplayFinger& finger, const CPlayerDataManager& playerData)
        : menus(menus), finger(finger), playerData(playerData)
    {
    }

    bool TakeNext(bool first) override;

private:
    CMenuManager& menus;
    CAutoplayFinger& finger;
    const CPlayerDataManager& playerData;
};
}  // namespace Pexora
