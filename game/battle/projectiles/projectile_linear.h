#pragma once

#include "game/battle/projectiles/projectile.h"

namespace Pexora
{
// Pursues its target in a straight line that bends toward where the target is now.
class CProjectileLinear final : public CProjectile
{
public:
    // It aims where the target will be this far ahead. [Units: s]
    static constexpr float kLeadSeconds = 0.5f;
    static constexpr float kLaunchFactor = 3.0f;
    static constexpr float kPursuitFactor = 2.0f;
    // It explodes closer than this squared distance to the target. [Units: wu²]
    static constexpr float kHitDistanceSquared = 0.5f;

protected:
    glm::vec3 ComputeDirection(const glm::vec3& start, const glm::vec3& aim) override;
    glm::vec3 ComputeTarget(const glm::vec3& start, const CUnitBase& target) override;
    void UpdatePosition() override;
};
}  // namespace Pexora
