#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/battle/effects/particle_system_queue.h"
#include "game/battle/pools/pool_by_kind.h"
#include "game/model/config/config_ids.h"
#include "platform/object/component.h"

namespace Pexora
{
class CArena;
class CParticleSystem;

// Plays the arena's world-space effects (merge burst, hit spark, victory confetti, the puff of a new
// unit) from pools of each kind.
class CParticleSystemManager : public Platform::CComponent
{
public:
    static constexpr int kPoolSize = 2;
    static constexpr int kPoolGrowth = 1;

    // Two effects of each kind, made at once.
    void Init();
    void Spawn(EParticleSystem type, const glm::vec3& position)
    {
        Spawn(type, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // A kind without a pool plays nothing; the puff of a new unit also plays its sound.
    void Spawn(EParticleSystem type, const glm::vec3& position, const glm::quat& rotation);
    void Return(CParticleSystem* effect);

    const CParticleSystemQueue* GetPool(EParticleSystem type) const;

private:
    void InitPool();
    CParticleSystem* MakeEffect(EParticleSystem type);

    CArena* arena = nullptr;
    CPoolByKind<EParticleSystem, CParticleSystem> pools{
        [this](EParticleSystem type) { return MakeEffect(type); }, kPoolGrowth};
};
}  // namespace Pexora
