/*
 * Strikes once per cycle, then returns to idle.
 */
#include "game/battle/units/states/unit_state_attack_melee.h"

#include "game/battle/units/unit_base.h"

namespace Pexora
{
void CUnitStateAttackMelee::Init(CUnitBase& owner)
{
    CUnitStateAttack::Init(owner);
    commandAttack.emplace(owner);
}

void CUnitStateAttackMelee::Update()
{
    CUnitStateBase::Update();
    if (!attacked && stateTime > kHitSeconds)
    {
        commandAttack->Target = target;
        Unit().CommandHandler().Add(*commandAttack);
        Shake(kShakeMin, kShakeMax);
        attacked = true;
    }
    // Checked separately from the hit, so one long frame that takes the timer from 0.4 to 1.1 both
    // strikes and ends the cycle.
    if (stateTime > kCycleSeconds)
        ChangeState(EUnitState::Idle);
}
}  // namespace Pexora
