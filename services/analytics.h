#pragma once

#include <string>
#include <string_view>

#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"
#include "game/model/player_data/player_data_enums.h"
#include "services/ad_source_interest.h"
#include "services/in_app_update_state.h"

namespace Pexora
{
// The game's analytics catalogue: one operation per event, plus the user id and user properties.
// Events go through the analytics bridge (expected installations only); the user id and
// properties go straight to the service. Starts on first use in each run. Main thread only, never
// re-entrant: every event refills one shared parameter table.
class CAnalytics
{
public:
    static void CompleteLevel(EBattleResult result, float completeness);
    static void CompleteLevelWin(int level);
    static void CompleteLevelFail(int level);
    static void Merge(EUnit unit);
    static void BuyUnit(EUnit unit, bool ad);
    static void Inventory(EUnit unit);
    static void ArenaWheel(int multiplier, bool ad);
    static void OfflineEarnings(bool ad);
    static void Share(EArena location);
    static void ProgressTutorial(ETutorialState state);
    static void RateUs();
    static void TakeExtraFreeUnits(bool offerTaken, bool adUsed);
    static void RandomAntForFree(bool adUsed);
    static void BonusReward(bool offerTaken);
    static void SupportPack(bool offerTaken, bool adUsed);
    static void BuyShopItem(EShopItem shopItem);
    static void InAppUpdate(EInAppUpdateState state);
    static void Upgrade(EUpgrade type, int level);
    static void DailyChallengeFinished(EDailyChallenge challenge);
    static void DailyChallengeClaimed(EDailyChallenge challenge);
    static void DailyChallengeDoubleClaimed(EDailyChallenge challenge);
    static void DailyReward(bool adUsed, EDailyReward dailyReward);
    static void TreasureHunt(bool adUsed, int rewardIndex);
    // time: the seconds bucket of the wait for the ad.
    static void ReadyRewardedAd(int time);
    static void ReadyInterestAd(int time);
    static void FinishRewardedAd(EAdSourceRewarded source);
    static void FinishInterestAd(EAdSourceInterest source);
    // info: "Ads.Closed", "Ads.Failed", "Ads.NoCallbackFired" or "Ads.NotReady".
    static void FailedRewardedAd(EAdSourceRewarded source, const std::string& info);
    static void FailedInterestAd(EAdSourceInterest source, const std::string& info);

    static void SetUserPropertyId(std::string_view id);
    static void SetUserPropertySeed(int seed);
    static void SetUserPropertyLevel(int level);
    static void SetUserPropertySystemMemory();
    static void SetUserProperty(std::string_view key, std::string_view value);
};
}  // namespace Pexora
