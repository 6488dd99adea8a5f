#pragma once

#include "game/battle/units/states/unit_state_base.h"

namespace Pexora
{
// Wanders to a random point of the arena, then chases again.
class CUnitStateMove final : public CUnitStateBase
{
public:
    static constexpr float kStepSoundSeconds = 0.5f;

    CUnitStateMove() : CUnitStateBase(EUnitState::Move) {}

    void Start() override;
    void Update() override;

private:
    float soundTime = 0.0f;
};
}  // namespace Pexora
