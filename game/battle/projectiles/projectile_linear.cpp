/*
 * Launches at three times the base speed toward the led aim, then bends toward the target's
 * present position while the direction's length eases toward two. A lost target or a near one ends
 * the flight before the step.
 */
#include "game/battle/projectiles/projectile_linear.h"

#include <glm/geometric.hpp>

#include "engine/foundation/core/math.h"
#include "game/battle/units/unit_base.h"

namespace Pexora
{
glm::vec3 CProjectileLinear::ComputeDirection(const glm::vec3& start, const glm::vec3& aim)
{
    return kLaunchFactor * UnitVector(start, aim);
}

glm::vec3 CProjectileLinear::ComputeTarget(const glm::vec3& /*start*/, const CUnitBase& target)
{
    return target.Blackboard().Position + target.Blackboard().Velocity * kLeadSeconds;
}

void CProjectileLinear::UpdatePosition()
{
    const CUnitBase* target = TargetUnit();
    if (target == nullptr)
    {
        Explode();
        return;
    }
    const glm::vec3 toward = UnitVector(position, target->Blackboard().Position);
    const float share = VelmoEngine::CMath::Clamp01(DeltaTime());
    // The share equals the frame time, so a 0.1 s frame closes a tenth of the gap to the pursuit
    // vector.
    direction += (kPursuitFactor * toward - direction) * share;
    // Measured before this frame's step; 0.5 squared is a reach of about 0.71.
    const glm::vec3 offset = target->Blackboard().Position - position;
    if (glm::dot(offset, offset) < kHitDistanceSquared)
    {
        Explode();
        return;
    }
    Step();
}
}  // namespace Pexora
