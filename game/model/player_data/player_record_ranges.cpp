/*
 * Brings the values of a loaded record into the ranges the game can work with, changing the record
 * in place. Numbers are clamped, times and days too far ahead are pulled back, and list entries
 * with unknown ids or impossible places are removed. In the lists, invalid entries go first and
 * the numbers of the survivors are repaired afterwards. One CFieldRepair serves the whole pass, so
 * a field is logged once. Player units of known kinds that lose their place are handed back to the
 * caller by kind.
 */
#include "game/model/player_data/player_record_ranges.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_progress.h"
#include "game/model/player_data/player_data_units.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Pexora
{
namespace
{
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int64_t kSecondsPerDay = 86400;

// Logs a field at most once, however many of its entries were out of range.
class CFieldRepair
{
public:
    // Also takes enums such as the tutorial state, which compare by their numeric value; the cast
    // to int64_t lets the log print them as numbers. The lowest bound must not exceed the highest,
    // as std::clamp requires.
    template <typename T>
    void Clamp(std::string_view field, T& value, T lowest, T highest)
    {
        const T clamped = std::clamp(value, lowest, highest);
        if (clamped == value)
            return;
        value = clamped;
        Log(field, Platform::Format("set to {0}", static_cast<int64_t>(clamped)));
    }
    void NotNegative(std::string_view field, int& value) { Clamp(field, value, 0, kIntMax); }
    // The limit and the replacement differ on purpose: a value between now and the limit is within
    // the tolerance and stays as it is, while one beyond the limit falls back to the replacement,
    // not to the limit. Negative values become 0. The same code serves seconds and day numbers, so
    // all three arguments must share one unit.
    void NotAhead(std::string_view field, int64_t& value, int64_t limit, int64_t replacement)
    {
        if (value < 0)
        {
            value = 0;
            Log(field, "set to 0");
        }
        else if (value > limit)
        {
            value = replacement;
            Log(field, "was in the far future; set to now");
        }
    }
    template <typename T, typename Invalid>
    void DropInvalid(std::string_view field, std::vector<T>& entries, Invalid invalid)
    {
        // The remaining entries keep their order, which matters for lists such as the unlocked
        // kinds, where the first of equal rank is preferred.
        const auto kept = std::remove_if(entries.begin(), entries.end(), invalid);
        const auto dropped = std::distance(kept, entries.end());
        if (dropped == 0)
            return;
        entries.erase(kept, entries.end());
        Log(field, Platform::Format("{0} entries of unknown kinds or places dropped", dropped));
    }

private:
    void Log(std::string_view field, std::string_view what)
    {
        // With three negative currency values all three are set to 0, but one line is written.
        if (std::find(logged.begin(), logged.end(), field) != logged.end())
            return;
        logged.push_back(field);
        Platform::CLog::Warning(Platform::Format("Save value {0} was out of range: {1}", field, what));
    }

    // Holds views, not copies, so field names must outlive this object; the callers pass string
    // literals.
    std::vector<std::string_view> logged;
};

bool Within(Vector2Int cell, Vector2Int size)
{
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
}

// A unit on the board stands on its team's half: the player's rows first, the enemy's above them.
bool IsPlaceable(const SUnitSerialized& unit)
{
    // Anything but exactly (-1, -1) counts as a slot, so a half-valid (-1, 0) is refused. Enemies
    // never have a slot.
    if (unit.Inventory != SUnit::kOnBoard)
        return unit.Team == ETeam::Player && Within(unit.Inventory, CPlayerDataUnits::kInventorySize);
    const Vector2Int half = CPlayerDataUnits::kBoardSize;
    // Enemy rows 3 to 5 are shifted to 0 to 2 so that one range test serves both halves. An enemy
    // at y 4 gives 4 - 3 = 1 and passes; one at y 2 gives -1 and fails.
    const int row = unit.Team == ETeam::Enemy ? unit.Position.y - half.y : unit.Position.y;
    const Vector2Int cell{unit.Position.x, row};
    return Within(cell, half);
}
}  // namespace

std::vector<EUnit> CPlayerRecordRanges::Apply(CPlayerDataSerialized& record, const CResources& resources,
                                              int64_t now, int64_t today)
{
    CFieldRepair repair;
    // Times are counted in seconds and days in whole day numbers, so the same tolerance is
    // multiplied for the first and added directly to the second.
    const int64_t latestTime = now + kFutureToleranceDays * kSecondsPerDay;
    const int64_t latestDay = today + kFutureToleranceDays;

    CPlayerDataProfileSerialized& profile = record.Profile;
    // The upper bound is one below the largest int, which leaves room to add 1 without overflow.
    repair.Clamp("Profile.Seed", profile.Seed, 0, kIntMax - 1);
    repair.NotAhead("Profile.PlayerGeneratedTime", profile.PlayerGeneratedTime, latestTime, now);
    repair.NotAhead("Profile.SaveTime", profile.SaveTime, latestTime, now);

    repair.DropInvalid("Currency.Currencies", record.Currency.Currencies,
                       [](const SCurrencySerialized& entry)
                       { return entry.Id == ECurrency::None || !IsEnumMember(entry.Id); });
    for (SCurrencySerialized& currency : record.Currency.Currencies)
        repair.NotNegative("Currency.Currencies.Value", currency.Value);

    const auto unknownUnit = [&resources](EUnit kind)
    { return resources.Units().GetConfig(kind, false) == nullptr; };
    // Must be filled before DropInvalid erases these units. A known player unit at cell (9, 0),
    // for example, leaves the record but its kind is returned. Enemies and unknown kinds are
    // dropped without being listed.
    std::vector<EUnit> misplaced;
    for (const SUnitSerialized& unit : record.Units.Units)
        if (unit.Team == ETeam::Player && !unknownUnit(unit.Unit) && !IsPlaceable(unit))
            misplaced.push_back(unit.Unit);
    repair.DropInvalid("Units.Units", record.Units.Units,
                       [&unknownUnit](const SUnitSerialized& unit)
                       {
                           // The team is tested on its own because IsPlaceable treats a team other
                           // than Enemy as standing on the player's rows, so a board unit with an
                           // invalid team number could pass it.
                           return unknownUnit(unit.Unit) ||
                                  (unit.Team != ETeam::Player && unit.Team != ETeam::Enemy) ||
                                  !IsPlaceable(unit);
                       });
    repair.DropInvalid("Units.UnlockedUnits", record.Units.UnlockedUnits, unknownUnit);

    repair.DropInvalid("Store.ClaimedRewards", record.Store.ClaimedRewards,
                       [&resources](const SRewardInfo& entry)
                       { return resources.Rewards().GetConfig(entry.Id, false) == nullptr; });
    for (SRewardInfo& reward : record.Store.ClaimedRewards)
        repair.NotNegative("Store.ClaimedRewards.Count", reward.Count);

    repair.DropInvalid("Ads.Ads", record.Ads.Ads,
                       [](const SPlayerDataAdSerialized& entry) {
                           return entry.AdSource == EAdSourceRewarded::None || !IsEnumMember(entry.AdSource);
                       });
    for (SPlayerDataAdSerialized& ad : record.Ads.Ads)
    {
        repair.NotNegative("Ads.Ads.AdsWatchedCount", ad.AdsWatchedCount);
        // LastDayWatched is a day number, hence latestDay and today in place of the second-based
        // pair.
        repair.NotAhead("Ads.Ads.LastDayWatched", ad.LastDayWatched, latestDay, today);
    }

    CPlayerDataProgressSerialized& progress = record.Progress;
    // Unlike the counters below, the level starts at kFirstLevel, so a lower stored value is
    // raised to it.
    repair.Clamp("Progress.Level", progress.Level, CPlayerDataProgress::kFirstLevel, kIntMax);
    repair.NotNegative("Progress.ArenaRound", progress.ArenaRound);
    repair.NotNegative("Progress.VictoryCount", progress.VictoryCount);
    repair.NotNegative("Progress.DefeatCount", progress.DefeatCount);
    repair.NotNegative("Progress.DefeatSeries", progress.DefeatSeries);
    repair.NotNegative("Progress.VictorySeries", progress.VictorySeries);
    repair.NotNegative("Progress.VictorySeriesDaily", progress.VictorySeriesDaily);
    repair.NotNegative("Progress.KilledUnits", progress.KilledUnits);
    repair.NotNegative("Progress.KilledBosses", progress.KilledBosses);
    repair.NotNegative("Progress.BoughtUnitsMelee", progress.BoughtUnitsMelee);
    repair.NotNegative("Progress.BoughtUnitsRange", progress.BoughtUnitsRange);
    repair.Clamp("Progress.TutorialState", progress.TutorialState, ETutorialState::Opening,
                 ETutorialState::Done);

    CPlayerDataOtherSerialized& other = record.Other;
    repair.NotNegative("Other.RateUsSeenAtLevel", other.RateUsSeenAtLevel);
    repair.NotNegative("Other.NewLocationSeenAtLevel", other.NewLocationSeenAtLevel);
    repair.NotAhead("Other.LastBonusIncomeTime", other.LastBonusIncomeTime, latestTime, now);
    repair.NotAhead("Other.AntForFreeLastTime", other.AntForFreeLastTime, latestTime, now);
    repair.NotAhead("Other.LastSupportPackTime", other.LastSupportPackTime, latestTime, now);
    // This is bounded by the number of configured rewards, itself included: with 7 rewards, 0 to 7
    // is accepted.
    repair.Clamp("Other.LastClaimedDailyReward", other.LastClaimedDailyReward, 0,
                 static_cast<int>(resources.DailyRewards().GetAllConfigs().size()));
    repair.NotAhead("Other.LastDaySeenDailyReward", other.LastDaySeenDailyReward, latestDay, today);
    // Here the value is an index, with -1 allowed below the first entry: 7 rewards accept -1 to 6.
    // The size is cast to int before 1 is subtracted, so an empty list gives the valid range -1 to
    // -1.
    repair.Clamp("Other.LastClaimedTreasureHuntRewardIndex", other.LastClaimedTreasureHuntRewardIndex, -1,
                 static_cast<int>(resources.TreasureHunt().Rewards.size()) - 1);
    repair.NotAhead("Other.LastClaimedTreasureHuntRewardDay", other.LastClaimedTreasureHuntRewardDay,
                    latestDay, today);
    repair.NotAhead("Other.OfflineEarningsTime", other.OfflineEarningsTime, latestTime, now);

    repair.DropInvalid("Upgrades.Upgrades", record.Upgrades.Upgrades,
                       [&resources](const SUpgradeSerialized& entry)
                       { return resources.Upgrades().GetConfig(entry.Type, false) == nullptr; });
    for (SUpgradeSerialized& upgrade : record.Upgrades.Upgrades)
        repair.NotNegative("Upgrades.Upgrades.Level", upgrade.Level);

    // Challenges without a config are removed before the loop below, so progress is repaired just
    // for those that stay.
    repair.DropInvalid("Challenges.DailyChallenges", record.Challenges.DailyChallenges,
                       [&resources](const SDailyChallengeSerialized& entry)
                       { return resources.DailyChallenges().GetConfig(entry.Id, false) == nullptr; });
    for (SDailyChallengeSerialized& challenge : record.Challenges.DailyChallenges)
        repair.NotNegative("Challenges.DailyChallenges.CurrentProgress", challenge.CurrentProgress);
    repair.NotAhead("Challenges.NextReset", record.Challenges.NextReset, latestTime, now);
    // The kinds come back in record order, and one appears as often as it was misplaced, so the
    // caller can give each unit a new place.
    return misplaced;
}
}  // namespace Pexora
