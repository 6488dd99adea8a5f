#include "engine/presentation/menus/animation_play_random_blend.h"

#include "platform/animation/animator.h"

namespace VelmoEngine
{
void CAnimationPlayRandomBlend::OnStateEnter(Platform::CAnimator& animator, int /*stateId*/)
{
    TryInit(animator);
    if (const std::optional<int32_t> id = PickId())
        animator.SetFloat(ParameterHash(), static_cast<float>(*id));
}
}  // namespace VelmoEngine
