/*
 * Opens and closes a menu with two separate animator states. Each start hook hashes the state
 * names, enables the animator and plays its state; the finish tests then watch that state, and the
 * stop hooks disable the animator again. A transition that cuts into the other takes its starting
 * point from the other's progress.
 */
#include "engine/presentation/menus/strategies/menu_strategy_complex_animator.h"

#include <glm/common.hpp>

#include "platform/animation/animator.h"

namespace VelmoEngine
{
bool CMenuStrategyComplexAnimator::IsOpened() const
{
    return HasFinished(openingStateHash);
}

bool CMenuStrategyComplexAnimator::IsClosed() const
{
    return HasFinished(closingStateHash);
}

bool CMenuStrategyComplexAnimator::HasFinished(int stateHash) const
{
    const Platform::CAnimator* anim = PlayingAnimator();
    // The time counts only in the expected state, since the other state may have reached its end
    // too. No animator counts as finished, so the transition does not wait for one.
    return anim == nullptr || (anim->CurrentState() == stateHash && anim->NormalizedTime() >= 1.0f);
}

void CMenuStrategyComplexAnimator::OnStartOpening(CMenuBase& pMenu)
{
    HashStateNames();
    PlayMirrored(pMenu, openingStateHash, OpeningStateName, closingStateHash);
}

void CMenuStrategyComplexAnimator::OnStopOpening(CMenuBase& /*pMenu*/)
{
    DisableAnimator();
}

void CMenuStrategyComplexAnimator::OnStartClosing(CMenuBase& pMenu)
{
    HashStateNames();
    PlayMirrored(pMenu, closingStateHash, ClosingStateName, openingStateHash);
}

void CMenuStrategyComplexAnimator::OnStopClosing(CMenuBase& /*pMenu*/)
{
    DisableAnimator();
}

void CMenuStrategyComplexAnimator::OpenRaw(CMenuBase& pMenu)
{
    HashStateNames();
    // Placed at its end, the opening state shows the opened look; the animator is not enabled
    // here.
    if (Platform::CAnimator* anim = TakeAnimator(pMenu, openingStateHash, OpeningStateName))
        PlayAt(*anim, openingStateHash, 1.0f);
}

void CMenuStrategyComplexAnimator::HashStateNames()
{
    openingStateHash = Platform::CAnimator::StringToHash(OpeningStateName);
    closingStateHash = Platform::CAnimator::StringToHash(ClosingStateName);
}

void CMenuStrategyComplexAnimator::PlayMirrored(CMenuBase& menu, int stateHash, const std::string& stateName,
                                                int otherStateHash)
{
    Platform::CAnimator* anim = TakeAnimator(menu, stateHash, stateName);
    if (anim == nullptr)
        return;
    anim->SetEnabled(true);
    // A closing cut off at 0.3 lets the opening start at 0.7, while a completed one gives 0. The
    // clamp keeps a time past the end, such as 1.4, from giving a negative start.
    const float start =
        anim->CurrentState() == otherStateHash ? 1.0f - glm::clamp(anim->NormalizedTime(), 0.0f, 1.0f) : 0.0f;
    PlayAt(*anim, stateHash, start);
}
}  // namespace VelmoEngine
