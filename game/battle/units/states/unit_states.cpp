/*
 * Turns a unit's state configs into state objects and lists the states each type leads to by
 * itself. Both functions choose by EUnitState alone, except that an attack also depends on its
 * projectile.
 */
#include "game/battle/units/states/unit_states.h"

#include "game/battle/units/states/unit_state_attack_melee.h"
#include "game/battle/units/states/unit_state_attack_range.h"
#include "game/battle/units/states/unit_state_chase.h"
#include "game/battle/units/states/unit_state_death.h"
#include "game/battle/units/states/unit_state_idle.h"
#include "game/battle/units/states/unit_state_move.h"

namespace Pexora
{
std::unique_ptr<CUnitStateBase> MakeUnitState(const SUnitStateConfig& config)
{
    switch (config.type)
    {
        case EUnitState::Idle:
            // The state gets its own copy of nextStates, so later changes to the config do not
            // reach it.
            return std::make_unique<CUnitStateIdle>(config.waitingTime, config.nextStates);
        case EUnitState::Move:
            return std::make_unique<CUnitStateMove>();
        case EUnitState::Chase:
            return std::make_unique<CUnitStateChase>(config.soundDelay);
        case EUnitState::Attack:
            if (config.projectile != EProjectile::None)
                return std::make_unique<CUnitStateAttackRange>(config.projectile, config.fireTime);
            return std::make_unique<CUnitStateAttackMelee>();
        case EUnitState::Death:
            return std::make_unique<CUnitStateDeath>();
        // HasUnitStateClass in the header excludes the same two types, so it must change together
        // with this switch.
        case EUnitState::None:
        case EUnitState::SpecialAttack:
            break;
    }
    return nullptr;
}

std::span<const EUnitState> UnitStateTransitions(EUnitState type)
{
    // Move: no point to wander to, or arrived. Chase: no enemy, no approach point, in range.
    // Attack: no target, or the cycle ended.
    static constexpr EUnitState kFromMove[] = {EUnitState::Idle, EUnitState::Chase};
    static constexpr EUnitState kFromChase[] = {EUnitState::Move, EUnitState::Idle, EUnitState::Attack};
    static constexpr EUnitState kFromAttack[] = {EUnitState::Idle};
    switch (type)
    {
        case EUnitState::Move:
            // The span views a static array, so it stays valid after the return.
            return kFromMove;
        case EUnitState::Chase:
            return kFromChase;
        case EUnitState::Attack:
            return kFromAttack;
        default:
            // Idle lands here because its targets come from its config; Death has none, so the
            // span is empty.
            return {};
    }
}
}  // namespace Pexora
