/*
 * Keeps one serialized record as its live state, so reading, changing and saving all work on the
 * same fields and no conversion is needed. Plain setters store what they are given without a check
 * or an event. The few methods with a body in the source file either take the level from the
 * progress part or change two related fields together. Serialize hands out a copy, and Deserialize
 * replaces the whole state.
 */
#pragma once

#include <cstdint>

#include "game/model/player_data/player_data_base.h"
#include "game/model/player_data/player_data_serialized.h"

namespace Pexora
{
// Flags and timestamps of the meta-game features (rate-us, new location, bonus income, ant for free,
// support pack, daily rewards, treasure hunt, offline earnings). Times are UTC seconds, days UTC days.
class CPlayerDataOther final : public CPlayerDataBase<CPlayerDataOtherSerialized>
{
public:
    // One below the first index, so that adding 1 for the first claim gives 0.
    static constexpr int kNoTreasureHuntRewardClaimed = -1;

    explicit CPlayerDataOther(CPlayerData& data);

    bool RateUsDone() const { return values.RateUsDone; }
    void SetRateUsDone(bool value) { values.RateUsDone = value; }
    int RateUsSeenAtLevel() const { return values.RateUsSeenAtLevel; }
    void SetRateUsSeenAtLevel(int value) { values.RateUsSeenAtLevel = value; }
    int NewLocationSeenAtLevel() const { return values.NewLocationSeenAtLevel; }
    void SetNewLocationSeenAtLevel(int value) { values.NewLocationSeenAtLevel = value; }
    int64_t LastBonusIncomeTime() const { return values.LastBonusIncomeTime; }
    void SetLastBonusIncomeTime(int64_t time) { values.LastBonusIncomeTime = time; }
    int64_t AntForFreeLastTime() const { return values.AntForFreeLastTime; }
    void SetAntForFreeLastTime(int64_t time) { values.AntForFreeLastTime = time; }
    bool AntForFreeFirstRewardTaken() const { return values.AntForFreeFirstRewardTaken; }
    void SetAntForFreeFirstRewardTaken(bool value) { values.AntForFreeFirstRewardTaken = value; }
    int64_t LastSupportPackTime() const { return values.LastSupportPackTime; }
    void SetLastSupportPackTime(int64_t time) { values.LastSupportPackTime = time; }
    // Day 1-7 of the daily-reward calendar.
    int LastClaimedDailyReward() const { return values.LastClaimedDailyReward; }
    // Changes the calendar day alone; the overload with two arguments also records the absolute
    // day of the claim.
    void SetLastClaimedDailyReward(int value) { values.LastClaimedDailyReward = value; }
    int64_t LastDaySeenDailyReward() const { return values.LastDaySeenDailyReward; }
    void SetLastDaySeenDailyReward(int64_t day) { values.LastDaySeenDailyReward = day; }
    int LastClaimedTreasureHuntRewardIndex() const { return values.LastClaimedTreasureHuntRewardIndex; }
    void SetLastClaimedTreasureHuntRewardIndex(int value)
    {
        values.LastClaimedTreasureHuntRewardIndex = value;
    }
    int64_t LastClaimedTreasureHuntRewardDay() const { return values.LastClaimedTreasureHuntRewardDay; }
    void SetLastClaimedTreasureHuntRewardDay(int64_t day) { values.LastClaimedTreasureHuntRewardDay = day; }
    int64_t OfflineEarningsTime() const { return values.OfflineEarningsTime; }
    void SetOfflineEarningsTime(int64_t time) { values.OfflineEarningsTime = time; }

    // The rate-us popup was seen at the current level.
    bool RateUsSeen() const;
    // Stores the current level, which RateUsSeen later compares for equality. It is separate from
    // RateUsDone, which does not depend on the level.
    void SetRateUsSeen();
    void SetPlayerHasRated() { values.RateUsDone = true; }
    void SetNewLocationSeen();
    void RefreshOfflineEarnings(int64_t time) { values.OfflineEarningsTime = time; }
    void SetAntForFreeFirstRewardTaken() { values.AntForFreeFirstRewardTaken = true; }
    void SetLastClaimedDailyReward(int day, int64_t absoluteDayOfClaimedReward);
    // Moves the index one step on and stores the day, so a call stands for exactly one claim.
    void SetLastClaimedTreasureHuntReward(int64_t currentDay);
    // Starts the hunt over but leaves the day of the last claim as it was, so that day can still
    // be compared after a reset.
    void ResetLastClaimedTreasureHuntReward()
    {
        values.LastClaimedTreasureHuntRewardIndex = kNoTreasureHuntRewardClaimed;
    }

    CPlayerDataOtherSerialized Serialize() const override { return values; }
    // Also overwrites the -1 set by the constructor; afterwards the treasure-hunt index is
    // whatever the record holds.
    void Deserialize(const CPlayerDataOtherSerialized& record) override { values = record; }

private:
    CPlayerDataOtherSerialized values;
};
}  // namespace Pexora
