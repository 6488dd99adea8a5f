#pragma once

#include <vector>

#include "game/menus/shop/menu_shop_item_base.h"

namespace Pexora
{
class CMenuShopCurrencyPackForAd;

// A shop entry holding several packs side by side.
class CMenuShopCurrencyPacks final : public CMenuShopItemBase
{
public:
    // Designer data, in the order they are set up and repainted.
    std::vector<CMenuShopCurrencyPackForAd*> currencyPacks;

    void Init(CMenuShop& parentMenu) override;
    void Repaint() override;
};
}  // namespace Pexora
