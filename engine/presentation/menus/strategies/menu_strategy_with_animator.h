#pragma once

#include <string>

#include "engine/presentation/menus/strategies/menu_strategy_base.h"
#include "platform/object/life_token.h"

namespace Platform
{
class CAnimator;
}

namespace VelmoEngine
{
// Base of the strategies that play states of the menu's animator. A menu whose animator or state
// is missing opens and closes at once rather than hold the menu queue.
class CMenuStrategyWithAnimator : public CMenuStrategyBase
{
public:
    std::optional<std::string> IsValid(const CMenuBase&) const override { return std::nullopt; }
    // Adds the missing animator.
    void Validate(CMenuBase& pMenu) const override;

    // "V animátoru není state <name>".
    static std::string GetAnimatorMissingState(const std::string& pStateName);

protected:
    // Takes the menu's animator when it has the state; else null, reported once per copy.
    Platform::CAnimator* TakeAnimator(CMenuBase& pMenu, int pStateHash, const std::string& pStateName);
    // The animator taken by the last TakeAnimator, when it had its state; else null.
    Platform::CAnimator* PlayingAnimator() const;
    // Starts the state at a normalised time and applies it at once.
    static void PlayAt(Platform::CAnimator& pAnim, int pStateHash, float pNormalizedTime);
    void DisableAnimator() const;

private:
    Platform::CHandle<Platform::CAnimator> m_anim;
    bool m_hasState = false;
    bool m_reportedMissing = false;
};
}  // namespace VelmoEngine
