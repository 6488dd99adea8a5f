/*
 * Looks up the menu's animator, remembers it together with whether it has the wanted state, and
 * gives derived strategies the steps to play that state. TakeAnimator comes first: it sets the
 * handle and the flag that PlayingAnimator and DisableAnimator read later. A missing animator or
 * state is logged and answered with null.
 */
#include "engine/presentation/menus/strategies/menu_strategy_with_animator.h"

#include "engine/presentation/menus/menu_base.h"
#include "platform/animation/animator.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/type_name.h"

namespace VelmoEngine
{
void CMenuStrategyWithAnimator::Validate(CMenuBase& pMenu) const
{
    if (pMenu.GetComponent<Platform::CAnimator>() == nullptr)
        pMenu.Object().AddComponent<Platform::CAnimator>();
}

std::string CMenuStrategyWithAnimator::GetAnimatorMissingState(const std::string& pStateName)
{
    return "V animátoru není state " + pStateName;
}

Platform::CAnimator* CMenuStrategyWithAnimator::TakeAnimator(CMenuBase& pMenu, int pStateHash,
                                                             const std::string& pStateName)
{
    m_anim = pMenu.GetComponent<Platform::CAnimator>();
    Platform::CAnimator* anim = m_anim.Get();
    // The null test comes first, so a menu without an animator counts as lacking the state.
    m_hasState = anim != nullptr && anim->HasState(pStateHash);
    if (!m_hasState && !m_reportedMissing)
    {
        const std::string problem =
            anim != nullptr
                ? GetAnimatorMissingState(pStateName)
                : Platform::Format("Na menu není {0}", Platform::ShortTypeName<Platform::CAnimator>());
        Platform::CLog::Error(Platform::Format("Menu {0}: {1}", pMenu.Name(), problem), &pMenu.Object());
        m_reportedMissing = true;
    }
    return m_hasState ? anim : nullptr;
}

Platform::CAnimator* CMenuStrategyWithAnimator::PlayingAnimator() const
{
    return m_hasState ? m_anim.Get() : nullptr;
}

void CMenuStrategyWithAnimator::PlayAt(Platform::CAnimator& pAnim, int pStateHash, float pNormalizedTime)
{
    pAnim.Play(pStateHash, pNormalizedTime);
    // Applied without moving on: a longer update would skip part of the animation.
    pAnim.Update(0.0f);
}

// Goes by the handle alone, so an animator that lacks the state is switched off too, though
// PlayingAnimator returns null for it.
void CMenuStrategyWithAnimator::DisableAnimator() const
{
    if (Platform::CAnimator* anim = m_anim.Get())
        anim->SetEnabled(false);
}
}  // namespace VelmoEngine
