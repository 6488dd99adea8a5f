/*
 * Decides whether the offline reward can be offered and how large it is, from values the caller
 * passes in. GetState looks at level, ad and time away, while Progress turns the time into the
 * factor that ComputeReward expects.
 */
#include "game/model/economy/offline_earnings.h"

#include <algorithm>
#include <cmath>

namespace Pexora
{
EOfflineEarningsState COfflineEarnings::GetState(int level, bool adReady, int64_t elapsedSeconds)
{
    // Exactly 14400 seconds is still too early; 14401 is enough.
    if (level < OpenLevel || !adReady || elapsedSeconds <= MaxOfflineDuration)
        return EOfflineEarningsState::NotAvailable;
    return EOfflineEarningsState::Available;
}

float COfflineEarnings::Progress(int64_t elapsedSeconds)
{
    // Zero or negative elapsed time counts as one second, which keeps the share above 0.
    const int64_t counted = std::max<int64_t>(1, elapsedSeconds);
    return std::min(1.0f, static_cast<float>(counted) / static_cast<float>(MaxOfflineDuration));
}

SCurrency COfflineEarnings::ComputeReward(int levelReward, float upgradeValue, float progress)
{
    // In single precision, as the upgrade values are, so 5 % of 1000 comes to 1050 and not 1049.
    const float amount = std::floor(static_cast<float>(levelReward) * progress * (upgradeValue + 1.0f));
    return {ECurrency::SoftCurrency, static_cast<int>(amount)};
}
}  // namespace Pexora
