#pragma once

#include <vector>

#include "game/battle/units/states/unit_state_base.h"

namespace Pexora
{
// Stands still for waitingTime seconds, then goes on to one of nextStates drawn at random (Idle again
// when there is none).
class CUnitStateIdle final : public CUnitStateBase
{
public:
    CUnitStateIdle(float waitingTime, std::vector<EUnitState> nextStates)
        : CUnitStateBase(EUnitState::Idle), waitingTime(waitingTime), nextStates(std::move(nextStates))
    {
    }

    void Start() override;
    void Update() override;
    EUnitState GetNextState() const;

private:
    float waitingTime;
    std::vector<EUnitState> nextStates;
};
}  // namespace Pexora
