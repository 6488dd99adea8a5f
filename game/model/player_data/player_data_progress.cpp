/*
 * Advances the battle counters, the level and the tutorial step. Each method stores the new value
 * before it tells listeners, so a handler that reads back sees the current state.
 */
#include "game/model/player_data/player_data_progress.h"

#include "game/model/player_data/player_data.h"
#include "game/model/player_data/saturating.h"

namespace Pexora
{
CPlayerDataProgress::CPlayerDataProgress(CPlayerData& data) : CPlayerDataBase(data)
{
    values.Level = kFirstLevel;
    values.TutorialState = ETutorialState::Opening;
}

void CPlayerDataProgress::IncreaseLevel()
{
    values.Level = AddSaturated(values.Level, 1);
    // Listeners run before analytics hears of the level.
    OnLevelChanged.Invoke(values.Level);
    VelmoEngine::CallHook(data.Hooks().SetAnalyticsLevel, values.Level);
}

void CPlayerDataProgress::CompleteBattle(EBattleResult result)
{
    values.ArenaRound = AddSaturated(values.ArenaRound, 1);
    if (result == EBattleResult::Victory)
    {
        // Runs before the victory counters change: a level listener sees the new ArenaRound but
        // still the old VictoryCount and VictorySeries.
        IncreaseLevel();
        values.VictoryCount = AddSaturated(values.VictoryCount, 1);
        values.VictorySeries = AddSaturated(values.VictorySeries, 1);
        values.VictorySeriesDaily = AddSaturated(values.VictorySeriesDaily, 1);
        values.DefeatSeries = 0;
        return;
    }
    // Any result other than Victory ends both winning streaks. After two wins and a loss,
    // VictorySeries goes 1, 2, 0 and DefeatSeries 0, 0, 1.
    values.VictorySeries = 0;
    values.VictorySeriesDaily = 0;
    values.DefeatCount = AddSaturated(values.DefeatCount, 1);
    values.DefeatSeries = AddSaturated(values.DefeatSeries, 1);
}

void CPlayerDataProgress::UpdateStatistics(int killedUnits, int killedBosses)
{
    values.KilledUnits = AddSaturated(values.KilledUnits, killedUnits);
    values.KilledBosses = AddSaturated(values.KilledBosses, killedBosses);
}

void CPlayerDataProgress::BuyUnit(EUnitType type)
{
    // Other unit types are not counted.
    if (type == EUnitType::Melee)
        values.BoughtUnitsMelee = AddSaturated(values.BoughtUnitsMelee, 1);
    else if (type == EUnitType::Range)
        values.BoughtUnitsRange = AddSaturated(values.BoughtUnitsRange, 1);
}

void CPlayerDataProgress::SetTutorialState(ETutorialState state)
{
    values.TutorialState = state;
    OnTutorialChanged.Invoke(state);
}
}  // namespace Pexora
