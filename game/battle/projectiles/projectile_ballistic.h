#pragma once

#include "game/battle/projectiles/projectile.h"

namespace Pexora
{
// Thrown in an arc at 50° that lands where the target will be on level ground.
class CProjectileBallistic final : public CProjectile
{
public:
    static constexpr float kLaunchAngleDegrees = 50.0f;
    static constexpr float kLeadSeconds = 0.5f;
    // Share per second by which its nose turns toward its flight. [Units: 1/s]
    static constexpr float kTurnRate = 5.0f;

    // The physics gravity. [Units: wu/s²]
    static glm::vec3 Gravity() { return glm::vec3(0.0f, -9.81f, 0.0f); }

protected:
    glm::vec3 ComputeDirection(const glm::vec3& start, const glm::vec3& aim) override;
    glm::vec3 ComputeTarget(const glm::vec3& start, const CUnitBase& target) override;
    void UpdatePosition() override;
};
}  // namespace Pexora
