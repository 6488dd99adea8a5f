/*
 * Launches the missile up and along z, then steers it onto the target's current position frame by
 * frame. The direction is not a unit vector: its length multiplies the speed.
 */
#include "game/battle/projectiles/projectile_homing_missile.h"

#include <glm/geometric.hpp>

#include "engine/foundation/core/math.h"
#include "game/battle/units/unit_base.h"
#include "platform/core/random.h"
#include "platform/object/object.h"

namespace Pexora
{
glm::vec3 CProjectileHomingMissile::ComputeDirection(const glm::vec3& /*start*/, const glm::vec3& /*aim*/)
{
    const CUnitBase* origin = OriginUnit();
    const float forward = origin != nullptr && origin->Transform().Forward().z > 0.0f ? 1.0f : -1.0f;
    const float lean = Platform::CRandom::Shared().Range(-kMaxLean, kMaxLean);
    // The launch vector always has length 2. Without lean and facing +z it is 2 × (0, 0.71, 0.71),
    // about (0, 1.41, 1.41).
    return kLaunchFactor * glm::normalize(glm::vec3(lean, 1.0f, forward));
}

void CProjectileHomingMissile::UpdatePosition()
{
    const CUnitBase* target = TargetUnit();
    if (target == nullptr)
    {
        Explode();
        // Explode hands the projectile back to its pool, so nothing below may move it.
        return;
    }
    const float delta = DeltaTime();
    const float time = activeTime;
    if (time > kClimbSeconds)
    {
        const glm::vec3 toward = UnitVector(position, target->Blackboard().Position);
        // Clamping keeps a long frame from overshooting: at 0.1 s the direction closes 30% of the
        // gap, from a third of a second on all of it.
        direction += (toward - direction) * VelmoEngine::CMath::Clamp01(kTurnRate * delta);
        speed += kAcceleration * time * time * delta;
    }
    else
        speed -= delta * position.y;
    const glm::vec3 offset = target->Blackboard().Position - position;
    if (glm::dot(offset, offset) < kHitDistanceSquared)
    {
        Explode();
        return;
    }
    Transform().SetRotation(LookRotation(direction));
    Step();
}
}  // namespace Pexora
