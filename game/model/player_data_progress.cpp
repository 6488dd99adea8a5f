/*
 * Keeps the player's level, battle counters, series and tutorial state, changing the stored value
 * before raising an event so that listeners read the new one.
 */
#include "game/model/player_data_progress.h"

#include "game/model/player_data.h"

namespace Pexora
{
CPlayerDataProgress::CPlayerDataProgress(CPlayerData& data) : CPlayerDataBase(data)
{
    values.Level = kFirstLevel;
    values.TutorialState = ETutorialState::Opening;
}

void CPlayerDataProgress::IncreaseLevel()
{
    ++values.Level;
    OnLevelChanged.Invoke(values.Level);
    SPlayerDataHooks::Call(data.Hooks().SetAnalyticsLevel, values.Level);
}

// Any result but Victory counts as a defeat. From zero, two victories and a defeat leave
// ArenaRound at 3, VictoryCount at 2, VictorySeries at 0 and DefeatSeries at 1, with the level up
// by 2.
void CPlayerDataProgress::CompleteBattle(EBattleResult result)
{
    ++values.ArenaRound;
    if (result == EBattleResult::Victory)
    {
        IncreaseLevel();
        ++values.VictoryCount;
        ++values.VictorySeries;
        ++values.VictorySeriesDaily;
        values.DefeatSeries = 0;
        return;
    }
    values.VictorySeries = 0;
    values.VictorySeriesDaily = 0;
    ++values.DefeatCount;
    ++values.DefeatSeries;
}

void CPlayerDataProgress::UpdateStatistics(int killedUnits, int killedBosses)
{
    values.KilledUnits += killedUnits;
    values.KilledBosses += killedBosses;
}

// Types other than Melee and Range are not counted.
void CPlayerDataProgress::BuyUnit(EUnitType type)
{
    if (type == EUnitType::Melee)
        ++values.BoughtUnitsMelee;
    else if (type == EUnitType::Range)
        ++values.BoughtUnitsRange;
}

void CPlayerDataProgress::SetTutorialState(ETutorialState state)
{
    values.TutorialState = state;
    // Raised even when the state is the one already set, so listeners must bear repeats.
    OnTutorialChanged.Invoke(state);
}
}  // namespace Pexora
