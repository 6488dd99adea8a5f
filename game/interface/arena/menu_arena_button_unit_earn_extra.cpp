/*
 * Decides whether a purchase opens the extra-units offer, and starts the wait anew after an offer
 * has opened.
 */
#include "game/interface/arena/menu_arena_button_unit_earn_extra.h"

#include "game/model/config/config_offers.h"
#include "game/model/systems/time.h"

namespace Pexora
{
bool CMenuArenaButtonUnitEarnExtra::CanSpawnExtraUnits(int playerLevel) const
{
    if (config == nullptr || playerLevel < config->UnlockLevel())
        return false;
    if (lastOfferTime == kNoOffer)
        return true;
    // With a wait of 60 s and an offer at 1000, the next is due at 1060 and not at 1059.
    return CTime::GetTime() - lastOfferTime >= config->TimeToGetAnotherOfferInSeconds();
}

bool CMenuArenaButtonUnitEarnExtra::TrySpawnExtraUnits(EUnit unit, int playerLevel,
                                                       const std::function<bool(EUnit)>& open)
{
    if (!CanSpawnExtraUnits(playerLevel) || !open || !open(unit))
        return false;
    lastOfferTime = CTime::GetTime();
    return true;
}
}  // namespace Pexora
