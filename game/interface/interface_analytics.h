#pragma once

#include <functional>
#include <utility>

#include "game/model/config/config_ids.h"

namespace Pexora
{
// The analytics events the menus send, set by the game's wiring; a hook left empty does nothing.
struct SInterfaceAnalytics
{
    // "BuyUnit" with the kind and whether an ad paid for it.
    std::function<void(EUnit unit, bool ad)> BuyUnit;
    // "TakeExtraFreeUnits": whether the offer was taken and whether an ad paid for it.
    std::function<void(bool offerTaken, bool adUsed)> TakeExtraFreeUnits;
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
