/*
 * Sets up and repaints an entry's packs in list order. Each pointer in the list must be set, as
 * both loops use it unchecked.
 */
#include "game/menus/shop/menu_shop_currency_packs.h"

#include "game/menus/shop/menu_shop_currency_pack_for_ad.h"

namespace Pexora
{
void CMenuShopCurrencyPacks::Init(CMenuShop& parentMenu)
{
    CMenuShopItemBase::Init(parentMenu);
    for (CMenuShopCurrencyPackForAd* pack : currencyPacks)
        pack->Init(parentMenu);
}

void CMenuShopCurrencyPacks::Repaint()
{
    for (CMenuShopCurrencyPackForAd* pack : currencyPacks)
        pack->Repaint();
}
}  // namespace Pexora
