#pragma once

#include "game/battle/units/states/unit_state_base.h"

namespace Pexora
{
// The unit falls and stays down; it counts as dead from its next frame on.
class CUnitStateDeath final : public CUnitStateBase
{
public:
    CUnitStateDeath() : CUnitStateBase(EUnitState::Death) {}

    void Start() override;
};
}  // namespace Pexora
