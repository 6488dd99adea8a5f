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
        return;
    }
    InitPool();
}

void CParticleSystemManager::Spawn(EParticleSystem type, const glm::vec3& position, const glm::quat& rotation)
{
    const auto queue = pool.find(type);
    if (queue == pool.end())
        return;
    if (type == EParticleSystem::BuyUnit)
        arena->Services().PlaySound(EAudio::Puff);
    if (queue->second.IsEmpty())
        Instantiate(type, kPoolGrowth);
    if (CParticleSystem* effect = queue->second.Dequeue())
        effect->Play(position, rotation);
}

void CParticleSystemManager::Return(CParticleSystem* effect)
{
    pool.at(effect->Config().Id()).Enqueue(effect);
}

const CParticleSystemQueue* CParticleSystemManager::GetPool(EParticleSystem type) const
{
    const auto it = pool.find(type);
    return it != pool.end() ? &it->second : nullptr;
}

void CParticleSystemManager::InitPool()
{
    for (const CConfigParticleSystem* config :
         arena->Services().Resources().ParticleSystems().GetAllConfigs())
    {
        pool.emplace(config->Id(), CParticleSystemQueue(kPoolSize));
        Instantiate(config->Id(), kPoolSize);
    }
}

void CParticleSystemManager::Instantiate(EParticleSystem type, int count)
{
    const auto queue = pool.find(type);
    if (queue == pool.end())
        return;
    const CConfigParticleSystem* config = arena->Services().Resources().ParticleSystems().GetConfig(type);
    if (config == nullptr)
        return;
    for (int i = 0; i < count; ++i)
    {
        CParticleSystem* effect = World().InstantiateWith<CParticleSystem>(config->Prefab(), &Object());
        if (effect == nullptr)
        {
            Platform::CLog::Error(Platform::Format("Effect template {0} of {1} is missing or has no effect",
                                                   config->Prefab(), EnumName(type)));
            return;
        }
        effect->Init(*this, *config);
        queue->second.Add(effect);
    }
}
}  // namespace Pexora
