/*
 * Drives the unit's navigation agent and turns its model. Init creates the agent that nearly every
 * other method uses, so it must come first. Movement requests go straight to the agent, while
 * Rotate only stores a target that UpdateComponent then turns towards each frame. The agent's
 * velocity is copied to the blackboard for the rest of the unit to read.
 */
#include "game/battle/units/unit_movement.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/foundation/core/math.h"
#include "game/battle/arena/arena.h"
#include "game/battle/board/arena_nav_mesh.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "platform/object/object.h"
#include "platform/object/world.h"

namespace Pexora
{
namespace
{
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

// The facing about the vertical axis in degrees, 0 to 360, 0 along +z.
float YawDegrees(const glm::quat& rotation)
{
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    // atan2 gives -180 to 180, so a unit facing -x gets -90, which becomes 270.
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}
}  // namespace

void CUnitMovement::Init(CUnitBase& unit)
{
    // The base stores the unit that Unit() returns; the frame update relies on it.
    CUnitComponent::Init(unit);
    const float radius = unit.Config().Type() == EUnitType::Boss ? kBossRadius : kRadius;
    Platform::SNavAgentSettings settings;
    settings.AvoidanceQuality = kAvoidanceQuality;
    settings.Radius = radius;
    // The stopping distance grows with the radius, so a boss stops further from its target.
    // IsInRange tests against this same value.
    settings.StoppingDistance = radius + kStoppingMargin;
    agent = std::make_unique<Platform::CNavAgent>(unit.Manager().Arena().NavMesh().Crowd(), settings);
    agent->SetOwner(&unit.Object());
    unit.Blackboard().AgentRadius = radius;
}

void CUnitMovement::UpdateComponent()
{
    UpdateRotation();
    Unit().Blackboard().Velocity = agent->Velocity();
}

void CUnitMovement::SetSpeed(float speed)
{
    Platform::SNavAgentSettings settings = agent->Settings();
    settings.Speed = speed;
    // Turning scales with speed, so a faster unit also turns faster along its path.
    settings.AngularSpeed = kAngularSpeedPerSpeed * speed;
    agent->SetSettings(settings);
}

void CUnitMovement::SetTarget(const glm::vec3& point)
{
    agent->SetDestination(point);
}

void CUnitMovement::Rotate(const glm::vec3& point, float speed)
{
    rotationTarget = point;
    rotationSpeed = speed;
    isRotationActive = true;
}

void CUnitMovement::SetAgentState(bool enabled)
{
    agent->SetEnabled(enabled);
}

void CUnitMovement::SetAvoidance(bool enabled)
{
    const Platform::ENavAvoidanceQuality quality =
        enabled ? kAvoidanceQuality : Platform::ENavAvoidanceQuality::None;
    // This makes repeated calls with the same state cheap, as settings are written only on a
    // change.
    if (agent->Settings().AvoidanceQuality == quality)
        return;
    Platform::SNavAgentSettings settings = agent->Settings();
    settings.AvoidanceQuality = quality;
    agent->SetSettings(settings);
}

bool CUnitMovement::IsInDestination() const
{
    return !agent->PathPending() && RemainingDistanceWithin(kDestinationTolerance) < kDestinationTolerance;
}

bool CUnitMovement::IsInRange() const
{
    const float stoppingDistance = agent->Settings().StoppingDistance;
    return !agent->PathPending() && RemainingDistanceWithin(stoppingDistance) < stoppingDistance;
}

float CUnitMovement::GetRemainingDistance() const
{
    return RemainingDistanceWithin(std::numeric_limits<float>::max());
}

float CUnitMovement::RemainingDistanceWithin(float limit) const
{
    // A path that cannot reach its target counts as no distance left, so the unit is treated as
    // arrived and in range. With no path at all the distance is the largest float, so neither
    // holds.
    if (agent->PathStatus() == Platform::ENavPathStatus::Partial)
        return 0.0f;
    if (agent->HasPath())
        return agent->RemainingDistanceWithin(limit);
    return std::numeric_limits<float>::max();
}

void CUnitMovement::Release()
{
    agent->SetEnabled(false);
    isRotationActive = false;
}

void CUnitMovement::UpdateRotation()
{
    if (!isRotationActive)
        return;
    Platform::CTransform& transform = Unit().Object().Transform();
    // Units stay upright: they turn about the vertical axis only.
    glm::vec3 toTarget = rotationTarget - transform.Position();
    toTarget.y = 0.0f;
    // With the target straight above, below or at the unit there is no direction to face, and
    // normalising a zero vector would give invalid numbers.
    if (glm::dot(toTarget, toTarget) < 1e-10f)
    {
        isRotationActive = false;
        return;
    }
    // The facing is rebuilt only when the direction changes, so a standing unit turning to a fixed
    // point reuses it.
    if (!turnFacing.Valid || turnFacing.ToTarget != toTarget)
    {
        const glm::quat facing = glm::quatLookAtLH(glm::normalize(toTarget), kUp);
        turnFacing = {true, toTarget, facing, YawDegrees(facing)};
    }
    const glm::quat current = transform.Rotation();
    if (std::abs(YawDegrees(current) - turnFacing.YawDegrees) < kRotationToleranceDegrees)
    {
        isRotationActive = false;
        return;
    }
    // Each frame covers a share of the angle still left, so the turn slows towards its end. Speed
    // 5 at 0.02 seconds gives 0.1; a long frame of 0.3 seconds gives 1.5, clamped to 1 so it
    // cannot overshoot.
    const float share = rotationSpeed * static_cast<float>(World().Clock().DeltaTime());
    transform.SetRotation(glm::slerp(current, turnFacing.Rotation, VelmoEngine::CMath::Clamp01(share)));
}
}  // namespace Pexora
