/*
 * Plays one animator state forwards to open and backwards to close, with a float parameter of 1 or
 * -1 setting the direction. The state's hash is computed when an opening starts and reused by the
 * closing, so an opening has to come first. The stop hooks disable the animator and the start
 * hooks enable it again.
 */
#include "engine/presentation/menus/strategies/menu_strategy_simple_animator.h"

namespace VelmoEngine
{
bool CMenuStrategySimpleAnimator::IsOpened() const
{
    const Platform::CAnimator* anim = PlayingAnimator();
    return anim == nullptr || anim->NormalizedTime() >= 1.0f;
}

bool CMenuStrategySimpleAnimator::IsClosed() const
{
    const Platform::CAnimator* anim = PlayingAnimator();
    // Played backwards, the state ends at 0, the mirror of the test in IsOpened.
    return anim == nullptr || anim->NormalizedTime() <= 0.0f;
}

void CMenuStrategySimpleAnimator::OnStartOpening(CMenuBase& pMenu)
{
    animStateHash = Platform::CAnimator::StringToHash(AnimStateName);
    Platform::CAnimator* anim = TakeAnimator(pMenu, animStateHash, AnimStateName);
    if (anim == nullptr)
        return;
    anim->SetEnabled(true);
    anim->SetFloat(speedMultiplicatorHash, 1.0f);
    PlayAt(*anim, animStateHash, 0.0f);
}

void CMenuStrategySimpleAnimator::OnStopOpening(CMenuBase& /*pMenu*/)
{
    DisableAnimator();
}

void CMenuStrategySimpleAnimator::OnStartClosing(CMenuBase& pMenu)
{
    Platform::CAnimator* anim = TakeAnimator(pMenu, animStateHash, AnimStateName);
    if (anim == nullptr)
        return;
    anim->SetEnabled(true);
    anim->SetFloat(speedMultiplicatorHash, -1.0f);
    // An unfinished opening turns back where it is.
    const float start = anim->CurrentState() == animStateHash ? anim->NormalizedTime() : 1.0f;
    // An opening stopped at 0.4 runs back from 0.4 to 0; in any other state the closing starts at
    // 1.
    PlayAt(*anim, animStateHash, start);
}

void CMenuStrategySimpleAnimator::OnStopClosing(CMenuBase& /*pMenu*/)
{
    DisableAnimator();
}
}  // namespace VelmoEngine
