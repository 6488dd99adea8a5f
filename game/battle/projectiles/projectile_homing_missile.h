#pragma once

#include "game/battle/projectiles/projectile.h"

namespace Pexora
{
// Rises up and forward with a random sideways lean, slows while high for a second, then turns onto
// its target and speeds up.
class CProjectileHomingMissile final : public CProjectile
{
public:
    static constexpr float kLaunchFactor = 2.0f;
    static constexpr float kMaxLean = 0.5f;
    static constexpr float kClimbSeconds = 1.0f;
    static constexpr float kTurnRate = 3.0f;      // [Units: 1/s]
    static constexpr float kAcceleration = 6.0f;  // times the squared flight time
    static constexpr float kHitDistanceSquared = 0.5f;

protected:
    glm::vec3 ComputeDirection(const glm::vec3& start, const glm::vec3& aim) override;
    void UpdatePosition() override;
};
}  // namespace Pexora
