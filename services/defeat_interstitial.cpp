/*
 * Filters battle results down to the defeats that may request an interstitial, and remembers the
 * last requesting level between calls.
 */
#include "services/defeat_interstitial.h"

#include "services/ads_manager_pexora.h"

namespace Pexora
{
namespace
{
constexpr int kEveryDefeat = 2;
constexpr int kOncePerLevel = 1;
}  // namespace

void CDefeatInterstitial::OnBattleEnded(CAdsManagerPexora& adsManager, EBattleResult result, int level)
{
    if (result != EBattleResult::Defeat || level < kFirstLevel ||
        adsManager.RemoteValue(ERemoteConfigKey::InterestAd) == 0)
        return;
    const int test = adsManager.RemoteValue(ERemoteConfigKey::InterestAB);
    if (test == kOncePerLevel)
    {
        // Mode 1: losing level 6 twice running asks once, and a defeat on level 7 asks again.
        if (level == currentLevel)
            return;
        currentLevel = level;
    }
    else if (test != kEveryDefeat)
        return;
    adsManager.TryPlayAd(nullptr, nullptr, EAdSourceInterest::LoseBattle);
}
}  // namespace Pexora
