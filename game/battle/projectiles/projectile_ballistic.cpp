#include "game/battle/projectiles/projectile_ballistic.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/foundation/core/math.h"
#include "game/battle/units/unit_base.h"
#include "platform/object/object.h"

namespace Pexora
{
glm::vec3 CProjectileBallistic::ComputeDirection(const glm::vec3& start, const glm::vec3& aim)
{
    // Positions advance by direction × speed, so gravity acts speed times over: the arc of launch
    // speed v × speed lands at distance d on level ground.
    const float distance = glm::length(aim - start);
    const float angle = glm::radians(kLaunchAngleDegrees);
    const float launch = std::sqrt(distance / speed * glm::length(Gravity()) / std::sin(2.0f * angle));
    const glm::vec3 local(0.0f, launch * std::sin(angle), launch * std::cos(angle));
    return LookRotation(UnitVector(start, aim)) * local;
}

glm::vec3 CProjectileBallistic::ComputeTarget(const glm::vec3& /*start*/, const CUnitBase& target)
{
    return target.Blackboard().Position + target.Blackboard().Velocity * kLeadSeconds;
}

void CProjectileBallistic::UpdatePosition()
{
    const float delta = DeltaTime();
    direction += Gravity() * delta;
    const glm::quat facing = Transform().Rotation();
    Transform().SetRotation(
        glm::slerp(facing, LookRotation(direction), VelmoEngine::CMath::Clamp01(kTurnRate * delta)));
    Step();
}
}  // namespace Pexora
