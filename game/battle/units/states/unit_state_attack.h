#pragma once

#include "game/battle/units/states/unit_state_base.h"
#include "platform/object/life_token.h"

namespace Pexora
{
// What the melee and ranged attack states share: an attack cycle of a little over a second against the
// nearest living enemy, turning toward it, and the boss's camera shake.
class CUnitStateAttack : public CUnitStateBase
{
public:
    static constexpr float kCycleSeconds = 1.0f;
    static constexpr float kTurnSpeed = 5.0f;

    void Init(CUnitBase& owner) override;
    void Start() override;

    // The nearest living enemy, or null.
    CUnitBase* GetTarget() const;
    CUnitBase* Target() const { return target.Get(); }

protected:
    CUnitStateAttack() : CUnitStateBase(EUnitState::Attack) {}

    virtual EUnitAnimation AttackAnimation() const { return EUnitAnimation::Attack; }
    // Shakes the camera with an intensity in [min, max] when the unit is a boss.
    void Shake(float minIntensity, float maxIntensity);

    Platform::CHandle<CUnitBase> target;
    bool attacked = false;

private:
    std::optional<CUnitCommandShake> commandShake;
};
}  // namespace Pexora
