/*
 * Opens an attack by clearing the timer and the attacked flag and picking the nearest enemy;
 * without a living one it goes straight to idle. The flag lets derived states strike once per
 * cycle.
 */
#include "game/battle/units/states/unit_state_attack.h"

#include "game/battle/units/unit_base.h"
#include "platform/core/random.h"

namespace Pexora
{
void CUnitStateAttack::Init(CUnitBase& owner)
{
    CUnitStateBase::Init(owner);
    commandShake.emplace(owner);
}

void CUnitStateAttack::Start()
{
    CUnitStateBase::Start();
    attacked = false;
    target = GetTarget();
    CUnitBase* enemy = target.Get();
    if (enemy == nullptr || enemy->Blackboard().IsDead)
    {
        ChangeState(EUnitState::Idle);
        // Leaves before the animation and turn commands, which would otherwise follow the change
        // to idle.
        return;
    }
    PlayAnimation(AttackAnimation());
    RotateTo(enemy->Blackboard().Position, kTurnSpeed);
}

CUnitBase* CUnitStateAttack::GetTarget() const
{
    return Unit().FindNearestEnemy();
}

void CUnitStateAttack::Shake(float minIntensity, float maxIntensity)
{
    if (Unit().Config().Type() != EUnitType::Boss)
        return;
    // Needs Init to have built the command.
    commandShake->Intensity = Platform::CRandom::Shared().Range(minIntensity, maxIntensity);
    Unit().CommandHandler().Add(*commandShake);
}
}  // namespace Pexora
