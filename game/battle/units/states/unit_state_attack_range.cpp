/*
 * Watches its target through the whole cycle, replaces it when it is lost or dead, and fires once
 * when the timer passes fireTime.
 */
#include "game/battle/units/states/unit_state_attack_range.h"

#include "game/battle/units/unit_base.h"

namespace Pexora
{
void CUnitStateAttackRange::Init(CUnitBase& owner)
{
    CUnitStateAttack::Init(owner);
    commandAttack.emplace(owner);
}

EUnitAnimation CUnitStateAttackRange::AttackAnimation() const
{
    return Unit().Config().Type() == EUnitType::Boss ? EUnitAnimation::SpecialAttack : EUnitAnimation::Attack;
}

void CUnitStateAttackRange::Update()
{
    CUnitStateBase::Update();
    const CUnitBase* current = target.Get();
    if (current == nullptr || current->Blackboard().IsDead)
    {
        target = GetTarget();
        CUnitBase* next = target.Get();
        if (next == nullptr)
        {
            ChangeState(EUnitState::Idle);
            return;
        }
        // Only the facing is renewed: the timer runs on, so a target swapped at 0.3 s still gets
        // the shot at the usual fireTime.
        RotateTo(next->Blackboard().Position, kTurnSpeed);
    }
    // fireTime should lie below the one-second cycle; with 1.5 the state would normally turn idle
    // before shooting.
    if (!attacked && stateTime > fireTime)
    {
        commandAttack->Projectile = projectile;
        commandAttack->Target = target;
        Unit().CommandHandler().Add(*commandAttack);
        PlaySound(EAudio::ShotAnt);
        attacked = true;
    }
    if (stateTime > kCycleSeconds)
        ChangeState(EUnitState::Idle);
}
}  // namespace Pexora
