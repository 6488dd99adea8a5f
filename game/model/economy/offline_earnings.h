#pragma once

#include <cstdint>

#include "game/model/config/currency.h"
#include "game/model/config/enum_table.h"

namespace Pexora
{
#define PEXORA_EOFFLINEEARNINGSSTATE(X) X(None, 0) X(Available, 1) X(NotAvailable, 2)
PEXORA_ENUM(EOfflineEarningsState, int32_t, PEXORA_EOFFLINEEARNINGSSTATE)

// The coins that pile up while the player is away: they grow for four hours from the last collection,
// and the popup offers itself only past the full four hours.
class COfflineEarnings
{
public:
    static constexpr int64_t MaxOfflineDuration = 14400;  // [Units: s]
    static constexpr int64_t WaitingDuration = 240;       // [Units: s]
    static constexpr int AdMultiplier = 5;
    static constexpr int OpenLevel = 12;

    // Available only from OpenLevel on, with a rewarded ad ready and more than MaxOfflineDuration away.
    static EOfflineEarningsState GetState(int level, bool adReady, int64_t elapsedSeconds);
    // The share of the cap, at least one second's worth: (0, 1].
    static float Progress(int64_t elapsedSeconds);
    // Coins: the level reward scaled by the progress and the OfflineEarnings upgrade's value.
    static SCurrency ComputeReward(int levelReward, float upgradeValue, float progress);
};
}  // namespace Pexora
