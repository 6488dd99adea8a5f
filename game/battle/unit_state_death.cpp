/*
 * On entry sends the death animation and sound as commands, then switches the movement agent off
 * directly.
 */
#include "game/battle/unit_state_death.h"

#include "game/battle/unit_base.h"
#include "game/battle/unit_movement.h"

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
