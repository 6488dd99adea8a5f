/*
 * Drives a single animation clip in both directions, with the sign of its speed choosing between
 * opening and closing. The component is looked up when an opening starts and kept for the closing.
 * The finish tests read the clip's normalised time: 1 or more is opened, 0 or less is closed. The
 * stop hooks disable the component, and PlayFrom enables it again.
 */
#include "engine/presentation/menus/strategies/menu_strategy_simple_animation.h"

#include "engine/presentation/menus/menu_base.h"
#include "platform/animation/animation.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace VelmoEngine
{
bool CMenuStrategySimpleAnimation::IsOpened() const
{
    return NormalizedTime(1.0f) >= 1.0f;
}

bool CMenuStrategySimpleAnimation::IsClosed() const
{
    return NormalizedTime(0.0f) <= 0.0f;
}

float CMenuStrategySimpleAnimation::NormalizedTime(float whenMissing) const
{
    const Platform::CAnimation* anim = m_anim.Get();
    const Platform::CAnimation::SClipState* clip = anim != nullptr ? anim->State(animStateName) : nullptr;
    // Each caller passes the value that meets its own test, 1 for opened and 0 for closed, so a
    // missing clip ends the transition.
    return clip != nullptr ? clip->NormalizedTime() : whenMissing;
}

void CMenuStrategySimpleAnimation::Validate(CMenuBase& pMenu) const
{
    if (pMenu.GetComponent<Platform::CAnimation>() == nullptr)
        pMenu.Object().AddComponent<Platform::CAnimation>();
}

void CMenuStrategySimpleAnimation::OnStartOpening(CMenuBase& pMenu)
{
    m_anim = pMenu.GetComponent<Platform::CAnimation>();
    // No start time is given, so PlayFrom does not set the clip's time.
    PlayFrom(pMenu, 1.0f, std::nullopt);
}

void CMenuStrategySimpleAnimation::OnStopOpening(CMenuBase& /*pMenu*/)
{
    if (Platform::CAnimation* anim = m_anim.Get())
    {
        anim->Stop();
        anim->SetEnabled(false);
    }
}

void CMenuStrategySimpleAnimation::OnStartClosing(CMenuBase& pMenu)
{
    // The time is set to the clip's end explicitly, so the backward run does not depend on where
    // Stop left the clip.
    PlayFrom(pMenu, -1.0f, 1.0f);
}

void CMenuStrategySimpleAnimation::OnStopClosing(CMenuBase& /*pMenu*/)
{
    if (Platform::CAnimation* anim = m_anim.Get())
        anim->SetEnabled(false);
}

void CMenuStrategySimpleAnimation::PlayFrom(CMenuBase& menu, float speed, std::optional<float> normalizedTime)
{
    Platform::CAnimation* anim = m_anim.Get();
    Platform::CAnimation::SClipState* clip = anim != nullptr ? anim->State(animStateName) : nullptr;
    if (clip == nullptr)
    {
        Platform::CLog::Error(
            Platform::Format("Menu {0} has no animation clip {1}", menu.Name(), animStateName),
            &menu.Object());
        return;
    }
    anim->SetEnabled(true);
    clip->Speed = speed;
    if (normalizedTime)
        clip->SetNormalizedTime(*normalizedTime);
    // Clamping lets the clip hold at its ends, which are the points the finish tests look for.
    clip->WrapMode = Platform::EWrapMode::ClampForever;
    anim->Play(animStateName);
    // Sampling now shows the starting pose without waiting for the next animation update.
    anim->Sample();
}
}  // namespace VelmoEngine
