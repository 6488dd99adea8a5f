/*
 * Turns game events into a name with parameters and sends them through one bridge. Event methods
 * call Begin, Add and Send in that order on a shared table, or SendOne for a single parameter.
 * User properties skip the bridge and go straight to the platform's analytics service. State()
 * creates the shared state on first use and again when the world's run changes. No lock guards the
 * table, so calls must not overlap between threads.
 */
#include "services/analytics.h"

#include <memory>
#include <vector>

#include "engine/foundation/services/analytics_bridge.h"
#include "engine/foundation/services/analytics_provider_firebase.h"
#include "platform/device/device.h"
#include "platform/object/world.h"
#include "platform/services/services.h"

namespace Pexora
{
namespace
{
struct SAnalyticsState
{
    VelmoEngine::CAnalyticsBridge bridge;
    VelmoEngine::CAnalyticsEventData temp_eventData;
    // Both flags start over with each new state, so the "First" events can be sent again in a
    // later run.
    bool isUsedAdReadyInterest = false;
    bool isUsedAdReadyRewarded = false;
};

// Without a world the run counts as 0, so a state made that early is replaced once a world with
// another generation is current.
uint64_t CurrentRun()
{
    return Platform::CWorld::HasCurrent() ? Platform::CWorld::Current().Generation() : 0;
}

void StartUp(SAnalyticsState& state)
{
    std::vector<std::unique_ptr<VelmoEngine::IAnalyticsProvider>> providers;
    providers.push_back(std::make_unique<VelmoEngine::CAnalyticsProviderFirebase>());
    state.bridge.Init(std::move(providers));
    // These setters call State() again, which returns at once because the new state and its run
    // number are already stored.
    CAnalytics::SetUserPropertyId("");
    CAnalytics::SetUserPropertySeed(0);
    CAnalytics::SetUserPropertyLevel(0);
    CAnalytics::SetUserPropertySystemMemory();
}

// The catalogue of this run, started on its first use. The state is in place before the start-up
// runs, so the start-up may use the catalogue's own operations.
SAnalyticsState& State()
{
    static std::unique_ptr<SAnalyticsState> state;
    static uint64_t run = 0;
    if (!state || run != CurrentRun())
    {
        state = std::make_unique<SAnalyticsState>();
        // Must be stored before StartUp: with the old number, the nested State() calls would find
        // a mismatch and start up again without end.
        run = CurrentRun();
        StartUp(*state);
    }
    return *state;
}

// Clears the one parameter table for the next event.
void Begin()
{
    State().temp_eventData.clear();
}

void Add(std::string name, VelmoEngine::CAnalyticsValue value)
{
    State().temp_eventData.emplace_back(std::move(name), std::move(value));
}

// Leaves the table as it is afterwards, so an event sent without Begin would carry whatever the
// table still holds.
void Send(std::string_view eventName)
{
    SAnalyticsState& state = State();
    state.bridge.SendData(eventName, &state.temp_eventData, true);
}

// An event with one parameter.
void SendOne(std::string_view eventName, std::string parameter, VelmoEngine::CAnalyticsValue value)
{
    Begin();
    Add(std::move(parameter), std::move(value));
    Send(eventName);
}

}  // namespace

void CAnalytics::CompleteLevel(EBattleResult result, float completeness)
{
    Begin();
    Add("LevelResult", EnumName(result));
    Add("LevelCompleteness", completeness);
    Send("CompleteLevel");
}

void CAnalytics::CompleteLevelWin(int level)
{
    // The level goes out as text, 12 as "12", whereas ArenaWheel and TreasureHunt send their
    // numbers as integers.
    SendOne("CompleteLevelWin", "Info", std::to_string(level));
}

void CAnalytics::CompleteLevelFail(int level)
{
    SendOne("CompleteLevelFail", "Info", std::to_string(level));
}

void CAnalytics::Merge(EUnit unit)
{
    SendOne("MergeUnit", "Unit", EnumName(unit));
}

void CAnalytics::BuyUnit(EUnit unit, bool ad)
{
    Begin();
    Add("Unit", EnumName(unit));
    Add("Ad", ad);
    Send("BuyUnit");
}

void CAnalytics::Inventory(EUnit unit)
{
    SendOne("Inventory", "Unit", EnumName(unit));
}

void CAnalytics::ArenaWheel(int multiplier, bool ad)
{
    Begin();
    // The braces fix the value's type as int32_t and reject a narrowing conversion at compile
    // time.
    Add("Multiplier", int32_t{multiplier});
    Add("Ad", ad);
    Send("ArenaWheel");
}

void CAnalytics::OfflineEarnings(bool ad)
{
    SendOne("OfflineEarnings", "Ad", ad);
}

void CAnalytics::Share(EArena location)
{
    SendOne("ShareNewLocation", "Info", EnumName(location));
}

void CAnalytics::ProgressTutorial(ETutorialState state)
{
    // Joins the state's name and number, so a state named X with value 3 is sent as "X_3".
    SendOne("Tutorial", "Info", EnumName(state) + "_" + std::to_string(ToInt(state)));
}

void CAnalytics::RateUs()
{
    // Needed even with no parameters, or the event would go out with those of the previous one.
    Begin();
    Send("RateUs");
}

void CAnalytics::TakeExtraFreeUnits(bool offerTaken, bool adUsed)
{
    Begin();
    Add("Info", offerTaken);
    Add("Ad", adUsed);
    Send("TakeExtraFreeUnits");
}

void CAnalytics::RandomAntForFree(bool adUsed)
{
    SendOne("RandomAntForFree", "Ad", adUsed);
}

void CAnalytics::BonusReward(bool offerTaken)
{
    SendOne("BonusReward", "Info", offerTaken);
}

void CAnalytics::SupportPack(bool offerTaken, bool adUsed)
{
    Begin();
    Add("Info", offerTaken);
    Add("Ad", adUsed);
    Send("SupportPack");
}

void CAnalytics::BuyShopItem(EShopItem shopItem)
{
    SendOne("BuyShopItem", "Info", EnumName(shopItem));
}

void CAnalytics::InAppUpdate(EInAppUpdateState state)
{
    SendOne("InAppUpdate", "Info", EnumName(state));
}

void CAnalytics::Upgrade(EUpgrade type, int level)
{
    Begin();
    Add("Upgrade", EnumName(type));
    // The level is text here as well, and the event is named BuyUpgrade, unlike the method.
    Add("Info", std::to_string(level));
    Send("BuyUpgrade");
}

void CAnalytics::DailyChallengeFinished(EDailyChallenge challenge)
{
    SendOne("DailyChallengeComplete", "Info", EnumName(challenge));
}

void CAnalytics::DailyChallengeClaimed(EDailyChallenge challenge)
{
    SendOne("DailyChallengeClaim", "Info", EnumName(challenge));
}

void CAnalytics::DailyChallengeDoubleClaimed(EDailyChallenge challenge)
{
    SendOne("DailyChallengeDoubleClaim", "Info", EnumName(challenge));
}

void CAnalytics::DailyReward(bool adUsed, EDailyReward dailyReward)
{
    Begin();
    Add("Ad", adUsed);
    Add("Info", EnumName(dailyReward));
    Send("DailyRewardClaim");
}

void CAnalytics::TreasureHunt(bool adUsed, int rewardIndex)
{
    Begin();
    Add("Ad", adUsed);
    Add("Info", int32_t{rewardIndex});
    Send("TreasureHuntRewardClaim");
}

void CAnalytics::ReadyRewardedAd(int time)
{
    // The flag flips before sending, so a dropped first report still counts as the first.
    bool& used = State().isUsedAdReadyRewarded;
    // The first call on a state reads false and sends ReadyFirstRewardedAd; later calls read true
    // and send ReadyRewardedAd. The ads manager passes a bucket as time, not the raw wait: 7 s
    // arrives as 10.
    const bool first = !used;
    used = true;
    SendOne(first ? "ReadyFirstRewardedAd" : "ReadyRewardedAd", "Info", std::to_string(time));
}

void CAnalytics::ReadyInterestAd(int time)
{
    // Interstitials have their own flag, so a rewarded report does not use up their first one.
    bool& used = State().isUsedAdReadyInterest;
    const bool first = !used;
    used = true;
    SendOne(first ? "ReadyFirstInterestAd" : "ReadyInterestAd", "Info", std::to_string(time));
}

void CAnalytics::FinishRewardedAd(EAdSourceRewarded source)
{
    SendOne("FinishRewardedAd", "AdSource", EnumName(source));
}

void CAnalytics::FinishInterestAd(EAdSourceInterest source)
{
    SendOne("FinishInterestAd", "AdSource", EnumName(source));
}

void CAnalytics::FailedRewardedAd(EAdSourceRewarded source, const std::string& info)
{
    Begin();
    Add("AdSource", EnumName(source));
    // The ads manager passes the Info text of its failure table, so NoCallbackFired stays distinct
    // from Failed here though the player reads the same tooltip.
    Add("Info", info);
    Send("FailedRewardedAd");
}

void CAnalytics::FailedInterestAd(EAdSourceInterest source, const std::string& info)
{
    Begin();
    Add("AdSource", EnumName(source));
    Add("Info", info);
    Send("FailedInterestAd");
}

void CAnalytics::SetUserPropertyId(std::string_view id)
{
    // Called only for its start-up. Otherwise a later first event would run StartUp and overwrite
    // this id with the start-up one.
    State();
    Platform::CServices::Analytics().SetUserId(id);
}

void CAnalytics::SetUserPropertySeed(int seed)
{
    SetUserProperty("Seed", std::to_string(seed));
}

void CAnalytics::SetUserPropertyLevel(int level)
{
    SetUserProperty("Level", std::to_string(level));
}

void CAnalytics::SetUserPropertySystemMemory()
{
    SetUserProperty("SystemMemory", std::to_string(Platform::CDevice::Get().SystemMemoryMb()));
}

void CAnalytics::SetUserProperty(std::string_view key, std::string_view value)
{
    // For the same reason as in SetUserPropertyId: a Level of 7 set before any event would be put
    // back to 0 by a later StartUp.
    State();
    Platform::CServices::Analytics().SetUserProperty(key, value);
}
}  // namespace Pexora
