#pragma once

#include "game/battle/units/states/unit_state_attack.h"

namespace Pexora
{
// Fires a projectile fireTime seconds into the attack; a target that died meanwhile gives way to the
// nearest living enemy. A ranged boss plays its special attack and does not shake the camera.
class CUnitStateAttackRange final : public CUnitStateAttack
{
public:
    CUnitStateAttackRange(EProjectile projectile, float fireTime) : projectile(projectile), fireTime(fireTime)
    {
    }

    void Init(CUnitBase& owner) override;
    void Update() override;

    EProjectile Projectile() const { return projectile; }

protected:
    EUnitAnimation AttackAnimation() const override;

private:
    EProjectile projectile;
    float fireTime;
    std::optional<CUnitCommandAttackRange> commandAttack;
};
}  // namespace Pexora
