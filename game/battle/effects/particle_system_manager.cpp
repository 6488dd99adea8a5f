/*
 * Serves effects by kind from pools: Init finds the arena above it and fills a pool for each
 * configured kind, Spawn takes an effect out and plays it, and the effect calls Return when it is
 * done. Init has to run first, since it sets the arena pointer and opens the pools.
 */
#include "game/battle/effects/particle_system_manager.h"

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_services.h"
#include "game/battle/effects/particle_system.h"
#include "game/model/config/resources.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/object/world.h"

namespace Pexora
{
void CParticleSystemManager::Init()
{
    arena = Object().GetComponentInParent<CArena>();
    if (arena == nullptr)
    {
        Platform::CLog::Error("The particle system manager is not below an arena", &Object());
        // Without an arena no pool is opened, so a later Spawn stops at its Contains test before
        // it would use the null pointer.
        return;
    }
    InitPool();
}

void CParticleSystemManager::Spawn(EParticleSystem type, const glm::vec3& position, const glm::quat& rotation)
{
    if (!pools.Contains(type))
        return;
    // Played before an effect is fetched, so the sound is heard even when Get gives null.
    if (type == EParticleSystem::BuyUnit)
        arena->Services().PlaySound(EAudio::Puff);
    if (CParticleSystem* effect = pools.Get(type))
        effect->Play(position, rotation);
}

void CParticleSystemManager::Return(CParticleSystem* effect)
{
    // The kind comes from the config that MakeEffect stored in the effect, so the caller need not
    // know it.
    pools.Return(effect->Config().Id(), effect);
}

const CParticleSystemQueue* CParticleSystemManager::GetPool(EParticleSystem type) const
{
    return pools.Find(type);
}

void CParticleSystemManager::InitPool()
{
    for (const CConfigParticleSystem* config :
         arena->Services().Resources().ParticleSystems().GetAllConfigs())
        pools.AddKind(config->Id(), kPoolSize);
}

CParticleSystem* CParticleSystemManager::MakeEffect(EParticleSystem type)
{
    const CConfigParticleSystem* config = arena->Services().Resources().ParticleSystems().GetConfig(type);
    if (config == nullptr)
        return nullptr;
    CParticleSystem* effect = World().InstantiateWith<CParticleSystem>(config->Prefab(), &Object());
    if (effect == nullptr)
    {
        Platform::CLog::Error(Platform::Format("Effect template {0} of {1} is missing or has no effect",
                                               config->Prefab(), EnumName(type)));
        return nullptr;
    }
    effect->Init(*this, *config);
    return effect;
}
}  // namespace Pexora
