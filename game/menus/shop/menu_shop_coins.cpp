/*
 * Sets up the entry's base, then passes set-up and repainting on to its single pack, which may be
 * left unbound.
 */
#include "game/menus/shop/menu_shop_coins.h"

#include "game/menus/shop/menu_shop_currency_pack_for_ad.h"

namespace Pexora
{
void CMenuShopCoins::Init(CMenuShop& parentMenu)
{
    CMenuShopItemBase::Init(parentMenu);
    if (coinsPackForAd != nullptr)
        coinsPackForAd->Init(parentMenu);
}

void CMenuShopCoins::Repaint()
{
    if (coinsPackForAd != nullptr)
        coinsPackForAd->Repaint();
}
}  // namespace Pexora
