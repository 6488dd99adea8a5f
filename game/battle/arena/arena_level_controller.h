#pragma once

#include "engine/foundation/events/event.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/currency.h"
#include "platform/object/component.h"
#include "platform/routines/routine.h"

namespace Pexora
{
class CArena;
class CConfigUpgrade;

// Drives the arena: each round clears and refreshes it, puts the saved units of both teams back on
// their cells, makes the enemy line-up unless saved enemies remain, opens the arena menu and moves the
// camera. The Fight button starts the battle; every 10th frame the controller checks whether a team has
// no living unit, decides the result a second later and does the end-of-battle bookkeeping.
class CArenaLevelController : public Platform::CComponent
{
public:
    // The battle check runs on frames divisible by this.
    static constexpr uint64_t kCheckFrames = 10;
    static constexpr double kDecisionDelaySeconds = 1.0;
    static constexpr double kCelebrationSeconds = 1.5;
    // A lost battle may show an interstitial above this level.

    // With the player's level at the end of every round start.
    VelmoEngine::CEvent<int> OnArenaEnter;
    // True when a battle starts, false when it ends.
    VelmoEngine::CEvent<bool> OnBattleChanged;
    // After the end-of-battle bookkeeping.
    VelmoEngine::CEvent<EBattleResult> OnBattleEnded;

    void Init(CArena& owner) { arena = &owner; }
    // Starts an arena round; a battle flag or evaluation left by an interrupted battle is cleared first.
    void Enable();
    // Starts the battle when the player has a unit on the arena, dead or alive.
    bool TryStartBattle();
    bool IsBattleActive() const { return isBattleActive; }
    // Always raises OnBattleChanged with the new value.
    void SetBattleActive(bool active);
    bool IsEvaluating() const { return battleCoroutine.Valid(); }
    // Removes every saved enemy unit.
    void ClearEnemies();

    // Ends the battle: the reward, the curtain and the wheel, then the bookkeeping in its fixed order.
    void EndBattle(EBattleResult result);
    // The wheel's callback: the next round during the early tutorial, else back to the world map.
    void CloseArenaWheel();
    // The upgrade config of a type, logged when missing.
    const CConfigUpgrade* GetConfigUpgrade(EUpgrade type) const;

    // The share of the enemy's strength destroyed, 0 to 1; 1 when no enemy unit fought.
    float ComputeCompleteness() const;

protected:
    void Tick() override { CheckBattle(); }
    void OnTeardown() override;

private:
    void PrepareGrid();
    void LoadUnits();
    void GenerateEnemies();
    void CheckBattle();
    Platform::CRoutine EvaluateBattle();
    Platform::CRoutine WinBattle();
    void LoseBattle();
    void OpenArenaWheel(const SCurrency& reward, EBattleResult result);
    void UpdateChallenges(EBattleResult result, int killedUnits, int killedBosses);
    void RequestInterstitial(EBattleResult result);
    void Save();

    CArena* arena = nullptr;
    bool isBattleActive = false;
    Platform::CRoutineHandle battleCoroutine;
};
}  // namespace Pexora
