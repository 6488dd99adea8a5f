/*
 * Defines the plain structs that make up a save and, below them, the field lists that the JSON
 * code works from. CPlayerDataSerialized is the root and holds one record for each part of the
 * player data. The parts copy their state into these records in Serialize and take it back in
 * Deserialize. The structs check nothing themselves, so range checks belong to the code that reads
 * them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/currency.h"
#include "game/model/player_data/player_data_enums.h"
#include "game/model/systems/vector2_int.h"
#include "platform/json/json.h"

// The player record as the save file stores it: fields in this order, enumerations as integers, times in
// whole UTC seconds and days in whole UTC days since 0001-01-01. A record made here has every number zero
// and every array empty, so a field missing from an old file reads as zero.
namespace Pexora
{
// CPlayerDataProfile::Serialize fills this by position. The two times have the same type, so
// swapping them here would still compile and would exchange their values in the save.
struct CPlayerDataProfileSerialized
{
    std::string Id;
    int Seed = 0;
    int64_t PlayerGeneratedTime = 0;
    int64_t SaveTime = 0;
};

struct CPlayerDataCurrencySerialized
{
    std::vector<SCurrencySerialized> Currencies;
};

struct SUnitSerialized
{
    // Saved as a number, as is every enumeration here: renumbering the enumerators would change
    // the meaning of existing saves.
    EUnit Unit = EUnit::None;
    ETeam Team = ETeam::None;
    Vector2Int Position{0, 0};
    Vector2Int Inventory{0, 0};
};

struct CPlayerDataUnitsSerialized
{
    std::vector<SUnitSerialized> Units;
    // Kept apart from Units: this lists kinds of unit, while Units holds single units with their
    // team and positions.
    std::vector<EUnit> UnlockedUnits;
};

// How often a one-time reward was claimed; the store keeps it in this form too.
struct SRewardInfo
{
    EReward Id = EReward::None;
    int Count = 0;
};

struct CPlayerDataStoreSerialized
{
    std::vector<SRewardInfo> ClaimedRewards;
};

// Also filled by position, in CPlayerDataSettings::Serialize; the two flags share a type, so their
// order matters.
struct CPlayerDataSettingsSerialized
{
    // None lies outside the range that CPlayerDataSettings accepts; loading clamps the value to
    // Low through Epic and logs a warning.
    ESettingsQuality Quality = ESettingsQuality::None;
    bool SoundEnabled = false;
    bool MusicEnabled = false;
};

struct SPlayerDataAdSerialized
{
    EAdSourceRewarded AdSource = EAdSourceRewarded::None;
    bool IsFreeRewardTaken = false;
    int AdsWatchedCount = 0;
    int64_t LastDayWatched = 0;
};

struct CPlayerDataAdsSerialized
{
    std::vector<SPlayerDataAdSerialized> Ads;
};

struct CPlayerDataProgressSerialized
{
    // Zero is not a level a new player has; CPlayerDataProgress starts at 1.
    int Level = 0;
    // Goes up after every battle, won or not, while Level rises with victories.
    int ArenaRound = 0;
    int VictoryCount = 0;
    int DefeatCount = 0;
    int DefeatSeries = 0;
    // CompleteBattle sets one of VictorySeries and DefeatSeries to 0 whenever it raises the other.
    int VictorySeries = 0;
    int VictorySeriesDaily = 0;
    int KilledUnits = 0;
    int KilledBosses = 0;
    int BoughtUnitsMelee = 0;
    int BoughtUnitsRange = 0;
    ETutorialState TutorialState = ETutorialState::None;
};

struct CPlayerDataOtherSerialized
{
    bool RateUsDone = false;
    // The level at which the popup was last marked as seen. New players start at level 1, so 0
    // matches none of their levels.
    int RateUsSeenAtLevel = 0;
    int NewLocationSeenAtLevel = 0;
    int64_t LastBonusIncomeTime = 0;
    int64_t AntForFreeLastTime = 0;
    bool AntForFreeFirstRewardTaken = false;
    int64_t LastSupportPackTime = 0;
    int LastClaimedDailyReward = 0;
    int64_t LastDaySeenDailyReward = 0;
    // -1 stands for no claim and 0 for one claim, so the default here differs from the state of a
    // new player, which CPlayerDataOther sets in its constructor.
    int LastClaimedTreasureHuntRewardIndex = 0;
    int64_t LastClaimedTreasureHuntRewardDay = 0;
    int64_t OfflineEarningsTime = 0;
};

struct SUpgradeSerialized
{
    EUpgrade Type = EUpgrade::None;
    int Level = 0;
};

struct CPlayerDataUpgradesSerialized
{
    std::vector<SUpgradeSerialized> Upgrades;
};

struct SDailyChallengeSerialized
{
    EDailyChallenge Id = EDailyChallenge::None;
    bool RewardTaken = false;
    bool DoubleRewardTaken = false;
    int CurrentProgress = 0;
};

struct CPlayerDataChallengesSerialized
{
    std::vector<SDailyChallengeSerialized> DailyChallenges;
    int64_t NextReset = 0;
};

// A complete copy of the player data by value; changing it does not affect the live parts until
// they deserialize it.
struct CPlayerDataSerialized
{
    CPlayerDataProfileSerialized Profile;
    CPlayerDataCurrencySerialized Currency;
    CPlayerDataUnitsSerialized Units;
    CPlayerDataStoreSerialized Store;
    CPlayerDataSettingsSerialized Settings;
    CPlayerDataAdsSerialized Ads;
    CPlayerDataProgressSerialized Progress;
    CPlayerDataOtherSerialized Other;
    CPlayerDataUpgradesSerialized Upgrades;
    CPlayerDataChallengesSerialized Challenges;
};

// The macro sees only the names passed to it, so a field added to a struct must be added to its
// list as well.
PEXORA_JSON_RECORD(CPlayerDataProfileSerialized, Id, Seed, PlayerGeneratedTime, SaveTime)
PEXORA_JSON_RECORD(SCurrencySerialized, Id, Value)
PEXORA_JSON_RECORD(CPlayerDataCurrencySerialized, Currencies)
PEXORA_JSON_RECORD(SUnitSerialized, Unit, Team, Position, Inventory)
PEXORA_JSON_RECORD(CPlayerDataUnitsSerialized, Units, UnlockedUnits)
PEXORA_JSON_RECORD(SRewardInfo, Id, Count)
PEXORA_JSON_RECORD(CPlayerDataStoreSerialized, ClaimedRewards)
PEXORA_JSON_RECORD(CPlayerDataSettingsSerialized, Quality, SoundEnabled, MusicEnabled)
PEXORA_JSON_RECORD(SPlayerDataAdSerialized, AdSource, IsFreeRewardTaken, AdsWatchedCount, LastDayWatched)
PEXORA_JSON_RECORD(CPlayerDataAdsSerialized, Ads)
PEXORA_JSON_RECORD(CPlayerDataProgressSerialized, Level, ArenaRound, VictoryCount, DefeatCount, DefeatSeries,
                   VictorySeries, VictorySeriesDaily, KilledUnits, KilledBosses, BoughtUnitsMelee,
                   BoughtUnitsRange, TutorialState)
PEXORA_JSON_RECORD(CPlayerDataOtherSerialized, RateUsDone, RateUsSeenAtLevel, NewLocationSeenAtLevel,
                   LastBonusIncomeTime, AntForFreeLastTime, AntForFreeFirstRewardTaken, LastSupportPackTime,
                   LastClaimedDailyReward, LastDaySeenDailyReward, LastClaimedTreasureHuntRewardIndex,
                   LastClaimedTreasureHuntRewardDay, OfflineEarningsTime)
PEXORA_JSON_RECORD(SUpgradeSerialized, Type, Level)
PEXORA_JSON_RECORD(CPlayerDataUpgradesSerialized, Upgrades)
PEXORA_JSON_RECORD(SDailyChallengeSerialized, Id, RewardTaken, DoubleRewardTaken, CurrentProgress)
PEXORA_JSON_RECORD(CPlayerDataChallengesSerialized, DailyChallenges, NextReset)
PEXORA_JSON_RECORD(CPlayerDataSerialized, Profile, Currency, Units, Store, Settings, Ads, Progress, Other,
                   Upgrades, Challenges)
}  // namespace Pexora
