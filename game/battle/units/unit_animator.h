#pragma once

#include "game/battle/units/unit_animation.h"
#include "game/battle/units/unit_component.h"
#include "platform/animation/animator.h"

namespace Pexora
{
// Plays the unit's animations on the animator beside it (the art contract: states "Idle", "Move",
// "Attack", "Death", "SpecialAttack" and the float parameter "Speed").
class CUnitAnimator : public CUnitComponent
{
public:
    // Share of the new state's length over which the old one fades out.
    static constexpr float kTransitionDuration = 0.2f;
    static constexpr int kSpeedParameter = Platform::CAnimator::StringToHash("Speed");

    // The animator state of an animation; 0 for one the contract does not name.
    static int GetStateHash(EUnitAnimation animation);

    void Init(CUnitBase& unit) override;

    void SetState(EUnitAnimation animation);
    void SetSpeed(float speed);
    void CrossFade(int stateId);

private:
    Platform::CAnimator* animator = nullptr;
    float movementSpeed = 0.0f;
};
}  // namespace Pexora
