/*
 * Holds the progress record and two events around it. CompleteBattle is the main entry: it counts
 * the round and, on a victory, calls IncreaseLevel, which raises the level event. The plain
 * setters and Deserialize write the record silently, so code that depends on the events must not
 * expect them after a load.
 */
#pragma once

#include "engine/foundation/events/event.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"
#include "game/model/player_data/player_data_base.h"
#include "game/model/player_data/player_data_serialized.h"

namespace Pexora
{
// The player's level, battle and kill counters, bought-unit counters (they set the next unit's price)
// and the tutorial step.
class CPlayerDataProgress final : public CPlayerDataBase<CPlayerDataProgressSerialized>
{
public:
    // A new player starts here, not at the record's default of 0.
    static constexpr int kFirstLevel = 1;

    explicit CPlayerDataProgress(CPlayerData& data);

    // Raised by IncreaseLevel with the new level, after it has been stored.
    VelmoEngine::CEvent<int> OnLevelChanged;
    VelmoEngine::CEvent<ETutorialState> OnTutorialChanged;

    int Level() const { return values.Level; }
    // Raises no event and reports nothing to analytics; IncreaseLevel does both.
    void SetLevel(int value) { values.Level = value; }
    int ArenaRound() const { return values.ArenaRound; }
    void SetArenaRound(int value) { values.ArenaRound = value; }
    int VictoryCount() const { return values.VictoryCount; }
    void SetVictoryCount(int value) { values.VictoryCount = value; }
    int DefeatCount() const { return values.DefeatCount; }
    void SetDefeatCount(int value) { values.DefeatCount = value; }
    int DefeatSeries() const { return values.DefeatSeries; }
    void SetDefeatSeries(int value) { values.DefeatSeries = value; }
    int VictorySeries() const { return values.VictorySeries; }
    void SetVictorySeries(int value) { values.VictorySeries = value; }
    int VictorySeriesDaily() const { return values.VictorySeriesDaily; }
    void SetVictorySeriesDaily(int value) { values.VictorySeriesDaily = value; }
    int KilledUnits() const { return values.KilledUnits; }
    void SetKilledUnits(int value) { values.KilledUnits = value; }
    int KilledBosses() const { return values.KilledBosses; }
    void SetKilledBosses(int value) { values.KilledBosses = value; }
    int BoughtUnitsMelee() const { return values.BoughtUnitsMelee; }
    void SetBoughtUnitsMelee(int value) { values.BoughtUnitsMelee = value; }
    int BoughtUnitsRange() const { return values.BoughtUnitsRange; }
    void SetBoughtUnitsRange(int value) { values.BoughtUnitsRange = value; }
    // Its setter is SetTutorialState, which raises OnTutorialChanged.
    ETutorialState TutorialState() const { return values.TutorialState; }

    // Raises OnLevelChanged and reports the new level to analytics.
    void IncreaseLevel();
    // Called at the end of every battle; a draw counts as a defeat.
    void CompleteBattle(EBattleResult result);
    // Adds to the running totals, so pass the kills since the last call, not a total: 30 and then
    // 12 make 42.
    void UpdateStatistics(int killedUnits, int killedBosses);
    // Counts one purchase of a melee or ranged unit; it does not touch currency or the player's
    // units.
    void BuyUnit(EUnitType type);
    // Raises the event on every call, even when the state is the same as before.
    void SetTutorialState(ETutorialState state);
    // Clears the daily streak only; VictorySeries goes on across days until a battle is not won.
    void ResetDailySeries() { values.VictorySeriesDaily = 0; }

    CPlayerDataProgressSerialized Serialize() const override { return values; }
    void Deserialize(const CPlayerDataProgressSerialized& record) override { values = record; }

private:
    CPlayerDataProgressSerialized values;
};
}  // namespace Pexora
