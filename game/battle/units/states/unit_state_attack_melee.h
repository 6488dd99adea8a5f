#pragma once

#include "game/battle/units/states/unit_state_attack.h"

namespace Pexora
{
// Hits the target half a second into the attack, wherever it stands by then.
class CUnitStateAttackMelee final : public CUnitStateAttack
{
public:
    static constexpr float kHitSeconds = 0.5f;
    static constexpr float kShakeMin = 0.4f;
    static constexpr float kShakeMax = 0.5f;

    void Init(CUnitBase& owner) override;
    void Update() override;

private:
    std::optional<CUnitCommandAttackMelee> commandAttack;
};
}  // namespace Pexora
