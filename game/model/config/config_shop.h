/*
 * Holds the shop's designer values and links shop items to currencies. A pack gives only an
 * amount; the currency it is paid in comes from ShopItemToCurrencyId, so a caller needs both.
 */
#pragma once

#include <vector>

#include "engine/foundation/config/config.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"

namespace Pexora
{
struct SCurrencyPack
{
    EShopItem Id = EShopItem::None;
    int CurrencyReward = 0;
};

class CConfigShop : public VelmoEngine::CConfigAsset
{
public:
    int smallCoinsPackMultiplier = 0;  // of the level reward
    std::vector<SCurrencyPack> currencyPacks;

    int SmallCoinsPackMultiplier() const { return smallCoinsPackMultiplier; }
    // The first pack of that item, else an empty pack.
    SCurrencyPack GetCurrencyPack(EShopItem id) const
    {
        for (const SCurrencyPack& pack : currencyPacks)
            if (pack.Id == id)
                return pack;
        // Its Id is None, which tells a missing pack from one that pays 0.
        return SCurrencyPack{};
    }
    static ECurrency ShopItemToCurrencyId(EShopItem item)
    {
        switch (item)
        {
            case EShopItem::SmallCoinsPack:
                return ECurrency::SoftCurrency;
            case EShopItem::SmallCrystalPack:
                return ECurrency::HardCurrency;
            // A new item that pays currency needs its own case, or it ends up here as None.
            default:
                return ECurrency::None;
        }
    }
};
}  // namespace Pexora
