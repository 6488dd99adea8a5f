#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/battle/pools/queue_component.h"
#include "game/model/config/config_effects.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace Platform
{
class CParticleEmitter;
class CRenderer;
class CTrailRenderer;
}  // namespace Platform

namespace Pexora
{
class CProjectileManager;
class CProjectileRotation;
class CUnitBase;

// A pooled projectile. It flies by its own rule and, when it explodes, deals its shooter's attack to
// its target wherever that stands; it hits nothing else. This base flies straight; the subclasses
// pursue, arc or home in.
class CProjectile : public Platform::CComponent, public IQueueComponent
{
public:
    static constexpr float ProjectileSpeed = 4.0f;
    static constexpr float MaxTravelDistance = 200.0f;
    // Closer than this to its aim a direction is zero. [Units: wu]
    static constexpr float kMinAimDistance = 0.00001f;

    // Keeps the manager and config and finds the projectile's parts below it.
    void Init(CProjectileManager& owner, const CConfigProjectile& projectileConfig);

    // Starts from the origin's shoot point toward the target.
    void Fire(CUnitBase& origin, CUnitBase& target);
    // One frame of flight, then the rotating parts turn.
    void UpdateProjectile();
    // Damages the target when both units are still there, then goes back to the pool.
    void Explode();
    // Trails and particles cleared; emission, trails, emitters and renderers on or off.
    void SetState(bool state);

    void OnEnqueue() override;
    void OnDequeue() override;

    const CConfigProjectile& Config() const { return *config; }
    // Between Fire and the explosion.
    bool IsFlying() const { return flying; }
    const glm::vec3& Position() const { return position; }
    const glm::vec3& Direction() const { return direction; }
    float Speed() const { return speed; }
    float TraveledDistance() const { return traveledDistance; }
    float ActiveTime() const { return activeTime; }

protected:
    // The direction of flight from the start toward the aim.
    virtual glm::vec3 ComputeDirection(const glm::vec3& start, const glm::vec3& aim);
    // Where the projectile aims at the target.
    virtual glm::vec3 ComputeTarget(const glm::vec3& start, const CUnitBase& target);
    virtual void UpdatePosition();

    // The base step along direction × speed; explodes below the ground or after the longest flight.
    void Step();
    float DeltaTime() const;
    CUnitBase* TargetUnit() const { return targetUnit.Get(); }
    CUnitBase* OriginUnit() const { return originUnit.Get(); }
    static glm::vec3 UnitVector(const glm::vec3& from, const glm::vec3& to);
    // The rotation whose forward (+z) axis looks along the direction, kept upright where it can be.
    static glm::quat LookRotation(const glm::vec3& direction);

    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f};
    float speed = 0.0f;
    float traveledDistance = 0.0f;
    float activeTime = 0.0f;

private:
    CProjectileManager* manager = nullptr;
    const CConfigProjectile* config = nullptr;
    std::vector<Platform::CRenderer*> renderers;
    std::vector<Platform::CTrailRenderer*> trails;
    std::vector<Platform::CParticleEmitter*> particleSystems;
    std::vector<CProjectileRotation*> rotations;
    Platform::CHandle<CUnitBase> originUnit;
    Platform::CHandle<CUnitBase> targetUnit;
    bool flying = false;
};
}  // namespace Pexora
