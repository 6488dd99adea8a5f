/*
 * Picks one affordable upgrade per opening of the menu: the first call goes through the rows and
 * presses the buy button of the first that qualifies, and a later call in the same opening ends
 * the visit without looking.
 */
#include "game/root/autoplay/autoplay_upgrades.h"

#include "game/interface/menu_manager.h"
#include "game/menus/upgrades/menu_upgrade.h"
#include "game/menus/upgrades/menu_upgrade_item.h"
#include "game/model/config/config_upgrade.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/root/autoplay/autoplay_finger.h"
#include "game/root/autoplay/autoplay_nodes.h"
#include "platform/object/object.h"

namespace Pexora
{
bool CAutoplayUpgrades::TakeNext(bool first)
{
    // One level a visit: the press made is the one purchase.
    if (!first)
        return false;
    const auto* upgrades = menus.GetMenu<CMenuUpgrade>(ToInt(EMenuId::Upgrade));
    if (upgrades == nullptr)
        return false;
    const CPlayerDataCurrency& wallet = playerData.Currency();
    for (const auto& [type, row] : upgrades->Items())
    {
        const int level = playerData.Upgrades().GetUpgrade(type).Level;
        if (row->Config()->IsMaxLevel(level))
            continue;
        const SCurrency price = row->Config()->GetPrice(level + 1);
        const int balance = wallet.GetCurrency(price.Id).Value;
        // Of 1000 coins a price of 250 is spareable (0.25 * 1000 = 250) and 251 is not; a price in
        // another currency needs only to be covered by the balance.
        const bool spareable =
            price.Id != ECurrency::SoftCurrency ||
            static_cast<float>(price.Value) <= kMaxCoinsShare * static_cast<float>(balance);
        if (price.Value <= balance && spareable &&
            finger.TryPress(row->Object().FindChild(AutoplayNodes::kUpgradeBuy)))
            return true;
    }
    return false;
}
}  // namespace Pexora
