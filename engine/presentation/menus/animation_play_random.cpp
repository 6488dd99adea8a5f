#include "engine/presentation/menus/animation_play_random.h"

#include "platform/animation/animator.h"

namespace VelmoEngine
{
void CAnimationPlayRandom::OnStateEnter(Platform::CAnimator& animator, int /*stateId*/)
{
    WriteRandomId(animator);
}

void CAnimationPlayRandom::OnStateExit(Platform::CAnimator& animator, int /*stateId*/)
{
    WriteRandomId(animator);
}

void CAnimationPlayRandom::OnStateMachineEnter(Platform::CAnimator& animator, int /*machineId*/)
{
    WriteRandomId(animator);
}

void CAnimationPlayRandom::OnStateMachineExit(Platform::CAnimator& animator, int /*machineId*/)
{
    WriteRandomId(animator);
}

void CAnimationPlayRandom::WriteRandomId(Platform::CAnimator& animator)
{
    TryInit(animator);
    if (const std::optional<int32_t> id = PickId())
        animator.SetInteger(ParameterHash(), *id);
}
}  // namespace VelmoEngine
