/*
 * Entering this state restarts the timer, sends the death animation and sound, and turns off the
 * movement agent.
 */
#include "game/battle/units/states/unit_state_death.h"

#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_movement.h"

namespace Pexora
{
void CUnitStateDeath::Start()
{
    CUnitStateBase::Start();
    PlayAnimation(EUnitAnimation::Death);
    PlaySound(EAudio::DeathAnt);
    Unit().Movement().SetAgentState(false);
}
}  // namespace Pexora
