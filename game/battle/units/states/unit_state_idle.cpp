/*
 * Plays the idle animation until stateTime passes waitingTime, then changes to the state that
 * GetNextState draws.
 */
#include "game/battle/units/states/unit_state_idle.h"

#include "platform/core/random.h"

namespace Pexora
{
void CUnitStateIdle::Start()
{
    CUnitStateBase::Start();
    PlayAnimation(EUnitAnimation::Idle);
}

void CUnitStateIdle::Update()
{
    CUnitStateBase::Update();
    if (stateTime > waitingTime)
        ChangeState(GetNextState());
}

EUnitState CUnitStateIdle::GetNextState() const
{
    if (nextStates.empty())
        return EUnitState::Idle;
    // The upper bound must be exclusive: three entries need an index from 0 to 2.
    const int index = Platform::CRandom::Shared().Range(0, static_cast<int>(nextStates.size()));
    return nextStates[static_cast<size_t>(index)];
}
}  // namespace Pexora
