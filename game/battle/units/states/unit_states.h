#pragma once

#include <memory>
#include <span>

#include "game/battle/units/states/unit_state_base.h"
#include "game/model/config/config_unit.h"

namespace Pexora
{
// A unit's own state made from its kind's state config: an Attack config with a projectile fires it,
// one without hits in melee. Null for a type no state class plays (None, SpecialAttack).
std::unique_ptr<CUnitStateBase> MakeUnitState(const SUnitStateConfig& config);

// Whether MakeUnitState makes a state of this type.
constexpr bool HasUnitStateClass(EUnitState type)
{
    return type != EUnitState::None && type != EUnitState::SpecialAttack;
}

// The states that a state of this type changes to by itself; an Idle state also goes on to its
// nextStates, and a unit in any state dies through the death command.
std::span<const EUnitState> UnitStateTransitions(EUnitState type);
}  // namespace Pexora
