#pragma once

#include <functional>
#include <utility>

#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"

namespace Pexora
{
// The analytics events the menus send, set by the game's wiring; a hook left empty does nothing.
struct SInterfaceAnalytics
{
    // "BuyUnit" with the kind and whether an ad paid for it.
    std::function<void(EUnit unit, bool ad)> BuyUnit;
    // "TreasureHuntRewardClaim": whether an ad was watched and the cart's reward index.
    std::function<void(bool adUsed, int rewardIndex)> TreasureHunt;
    // "TakeExtraFreeUnits": whether the offer was taken and whether an ad paid for it.
    std::function<void(bool offerTaken, bool adUsed)> TakeExtraFreeUnits;
    // "SupportPack": whether the pack was given and whether both ads were watched.
    std::function<void(bool offerTaken, bool adUsed)> SupportPack;
    // "RandomAntForFree": whether the ant was rolled.
    std::function<void(bool adUsed)> RandomAntForFree;
    // "BonusReward": whether the coins were taken.
    std::function<void(bool offerTaken)> BonusReward;
    // "BuyShopItem": the shop pack taken for an ad.
    std::function<void(EShopItem item)> BuyShopItem;
    // "BuyUpgrade": the upgrade and its new level.
    std::function<void(EUpgrade type, int level)> BuyUpgrade;
    // "DailyRewardClaim": whether an ad doubled it, and the day.
    std::function<void(bool ad, EDailyReward day)> DailyRewardClaim;
    // "OfflineEarnings": whether an ad multiplied it.
    std::function<void(bool ad)> OfflineEarnings;
    // "RateUs", once the player came back from the store page and was paid.
    std::function<void()> RateUs;
    // "ShareNewLocation" with the location, only after a share happened.
    std::function<void(EArena location)> ShareNewLocation;

    template <typename THook, typename... Args>
    static void Call(const THook& hook, Args&&... args)
    {
        if (hook)
            hook(std::forward<Args>(args)...);
    }
};
}  // namespace Pexora
