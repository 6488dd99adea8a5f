#pragma once

#include "game/menus/shop/menu_shop_item_base.h"

namespace Pexora
{
class CMenuShopCurrencyPackForAd;

// The coin entry of the shop: one coin pack for ads.
class CMenuShopCoins final : public CMenuShopItemBase
{
public:
    // Designer data.
    CMenuShopCurrencyPackForAd* coinsPackForAd = nullptr;

    void Init(CMenuShop& parentMenu) override;
    void Repaint() override;
};
}  // namespace Pexora
