#pragma once

#include <cstdint>
#include <functional>

#include "game/model/config/config_ids.h"

namespace Pexora
{
class CConfigEarnExtraUnits;

// When the buy bar offers the extra units instead of buying at once: from the config's level on, at
// the first purchase of the run and then once the config's wait has passed since the last offer. The
// time of the last offer lives for the run only.
class CMenuArenaButtonUnitEarnExtra
{
public:
    static constexpr int64_t kNoOffer = -1;

    // config may be null: no offer is ever due.
    void Init(const CConfigEarnExtraUnits* offerConfig) { config = offerConfig; }

    bool CanSpawnExtraUnits(int playerLevel) const;
    // When the offer is due: asks open(unit) to open it; true, and the offer counts as made, only when
    // open answers that the menu is there to open.
    bool TrySpawnExtraUnits(EUnit unit, int playerLevel, const std::function<bool(EUnit)>& open);
    int64_t LastOfferTime() const { return lastOfferTime; }

private:
    const CConfigEarnExtraUnits* config = nullptr;
    int64_t lastOfferTime = kNoOffer;  // [Units: whole UTC s]
};
}  // namespace Pexora
