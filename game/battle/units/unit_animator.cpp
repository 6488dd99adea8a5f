/*
 * Maps unit animations to animator state ids and cross-fades to them. SetSpeed stores the movement
 * speed, and SetState sends it again when Move begins.
 */
#include "game/battle/units/unit_animator.h"

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"

namespace Pexora
{
namespace
{
using Platform::CAnimator;

struct SAnimationState
{
    EUnitAnimation Animation;
    int StateId;
};

// The ids are hashed at compile time from names that must match the animator's states exactly.
// None has no row.
constexpr SAnimationState kStates[] = {
    {EUnitAnimation::Idle, CAnimator::StringToHash("Idle")},
    {EUnitAnimation::Move, CAnimator::StringToHash("Move")},
    {EUnitAnimation::Attack, CAnimator::StringToHash("Attack")},
    {EUnitAnimation::Death, CAnimator::StringToHash("Death")},
    {EUnitAnimation::SpecialAttack, CAnimator::StringToHash("SpecialAttack")},
};
}  // namespace

int CUnitAnimator::GetStateHash(EUnitAnimation animation)
{
    for (const SAnimationState& state : kStates)
        if (state.Animation == animation)
            return state.StateId;
    return 0;
}

void CUnitAnimator::Init(CUnitBase& unit)
{
    CUnitComponent::Init(unit);
    animator = GetComponent<CAnimator>();
    // A missing animator is logged but does not stop Init; the methods below check the pointer and
    // then leave the animator out.
    if (animator == nullptr)
        Platform::CLog::Error(
            Platform::Format("Unit {0} has no animator beside its unit animator", Object().Name()),
            &Object());
}

void CUnitAnimator::SetState(EUnitAnimation animation)
{
    CrossFade(GetStateHash(animation));
    if (animation == EUnitAnimation::Move && animator != nullptr)
        animator->SetFloat(kSpeedParameter, movementSpeed);
}

void CUnitAnimator::SetSpeed(float speed)
{
    // Stored before the check, so a speed given before Init is not lost: the next Move sends it.
    movementSpeed = speed;
    if (animator != nullptr)
        animator->SetFloat(kSpeedParameter, speed);
}

void CUnitAnimator::CrossFade(int stateId)
{
    if (animator != nullptr)
        animator->CrossFade(stateId, kTransitionDuration);
}
}  // namespace Pexora
