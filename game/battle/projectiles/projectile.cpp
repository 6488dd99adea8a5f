/*
 * Flies a pooled projectile from a unit's shoot point towards its target. Fire stores the flight's
 * state, UpdateProjectile advances it by one frame, and Explode passes the damage on and gives the
 * object back to the manager. The position member leads and the transform is copied from it. The
 * flying flag drops when the flight ends, which may happen in the middle of an update.
 */
#include "game/battle/projectiles/projectile.h"

#include <glm/geometric.hpp>

#include "game/battle/projectiles/projectile_manager.h"
#include "game/battle/projectiles/projectile_rotation.h"
#include "game/battle/units/unit_base.h"
#include "platform/effects/particle_emitter.h"
#include "platform/effects/trail_renderer.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/render3d/renderer.h"

namespace Pexora
{
void CProjectile::Init(CProjectileManager& owner, const CConfigProjectile& projectileConfig)
{
    manager = &owner;
    config = &projectileConfig;
    Object().GetComponentsInChildren(renderers, true);
    Object().GetComponentsInChildren(trails, true);
    Object().GetComponentsInChildren(particleSystems, true);
    Object().GetComponentsInChildren(rotations, true);
}

void CProjectile::Fire(CUnitBase& origin, CUnitBase& target)
{
    originUnit = &origin;
    targetUnit = &target;
    const glm::vec3 start = origin.GetShootPoint();
    const glm::vec3 aim = ComputeTarget(start, target);
    position = start;
    speed = ProjectileSpeed;
    direction = ComputeDirection(start, aim);
    traveledDistance = 0.0f;
    activeTime = 0.0f;
    flying = true;
    Transform().SetPosition(position);
}

void CProjectile::UpdateProjectile()
{
    const float delta = DeltaTime();
    activeTime += delta;
    UpdatePosition();
    // UpdatePosition may have ended the flight through Explode; turning the parts after that would
    // undo the Reset done in OnEnqueue.
    if (!flying)
        return;
    for (CProjectileRotation* rotation : rotations)
        rotation->Turn(delta);
}

void CProjectile::Explode()
{
    CUnitBase* origin = originUnit.Get();
    CUnitBase* target = targetUnit.Get();
    // Either unit may be gone by now, and then the flight ends without damage. The distance to the
    // target is not tested here; the end position travels with the damage.
    if (origin != nullptr && target != nullptr)
        target->DealDamage(SUnitDamage{origin, position});
    originUnit.Reset();
    targetUnit.Reset();
    flying = false;
    manager->Return(this);
}

void CProjectile::SetState(bool state)
{
    // Trails and emitters are switched off with the renderers, so a pooled projectile costs no frame time.
    for (Platform::CTrailRenderer* trail : trails)
    {
        // Trails and particles are cleared when switching on as well as off, so nothing left from
        // one flight shows in the next.
        trail->Clear();
        trail->SetEnabled(state);
    }
    for (Platform::CParticleEmitter* particles : particleSystems)
    {
        particles->Clear();
        particles->SetEmissionEnabled(state);
        particles->SetEnabled(state);
    }
    for (Platform::CRenderer* renderer : renderers)
        renderer->SetEnabled(state);
}

void CProjectile::OnEnqueue()
{
    SetState(false);
    flying = false;
    Transform().SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    for (CProjectileRotation* rotation : rotations)
        rotation->Reset();
}

void CProjectile::OnDequeue()
{
    SetState(true);
}

glm::vec3 CProjectile::ComputeDirection(const glm::vec3& start, const glm::vec3& aim)
{
    return UnitVector(start, aim);
}

glm::vec3 CProjectile::ComputeTarget(const glm::vec3& /*start*/, const CUnitBase& target)
{
    // Fire asks for this point once, so Step keeps flying towards where the target stood at
    // launch.
    return target.Blackboard().Position;
}

void CProjectile::UpdatePosition()
{
    Step();
}

void CProjectile::Step()
{
    const float delta = DeltaTime();
    const glm::vec3 next = position + direction * speed * delta;
    // Height is tested on the next point, so position stays at the last one not below zero.
    // Distance is tested on what was already covered, so a flight can overshoot by a step: with a
    // limit of 10 and steps of 2, it still moves from 10 to 12 and explodes on the following step.
    if (next.y < 0.0f || traveledDistance > MaxTravelDistance)
    {
        Explode();
        return;
    }
    position = next;
    traveledDistance += glm::length(direction) * speed * delta;
    Transform().SetPosition(position);
}

float CProjectile::DeltaTime() const
{
    return static_cast<float>(World().Clock().DeltaTime());
}

glm::vec3 CProjectile::UnitVector(const glm::vec3& from, const glm::vec3& to)
{
    const glm::vec3 offset = to - from;
    const float length = glm::length(offset);
    // Dividing by a length near zero would give unusable numbers, so points that close yield the
    // zero vector. An offset of (0, 3, 4) has length 5 and gives (0, 0.6, 0.8).
    return length < kMinAimDistance ? glm::vec3(0.0f) : offset / length;
}

glm::quat CProjectile::LookRotation(const glm::vec3& direction)
{
    // Squares are compared to spare a root; a vector this short cannot be normalised reliably, so
    // it gets no rotation.
    if (glm::dot(direction, direction) < kMinAimDistance * kMinAimDistance)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 forward = glm::normalize(direction);
    const glm::vec3 worldUp(0.0f, 1.0f, 0.0f);
    // Shrinks to zero as forward nears the vertical, which would leave the look rotation without a
    // sideways axis.
    const glm::vec3 side = glm::cross(worldUp, forward);
    // Straight up or down has no upright facing; any roll will do.
    const glm::vec3 up = glm::dot(side, side) < 1e-12f ? glm::vec3(0.0f, 0.0f, -1.0f) : worldUp;
    // The left-handed form turns local +Z onto forward, so a forward of (0, 0, 1) gives the
    // identity.
    return glm::quatLookAtLH(forward, up);
}
}  // namespace Pexora
