#include "game/battle/projectiles/projectile_manager.h"

#include <algorithm>

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_services.h"
#include "game/battle/projectiles/projectile.h"
#include "game/model/config/resources.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/object/world.h"

namespace Pexora
{
void CProjectileManager::Init(CArena& owner)
{
    arena = &owner;
    for (const CConfigProjectile* config : arena->Services().Resources().Projectiles().GetAllConfigs())
    {
        pool.emplace(config->Id(), CProjectileQueue(kPoolSize));
        Instantiate(config->Id(), kPoolSize);
    }
}

void CProjectileManager::Fire(EProjectile projectile, CUnitBase& origin, CUnitBase& target)
{
    CProjectile* fired = GetProjectile(projectile);
    if (fired == nullptr)
        return;
    fired->Fire(origin, target);
    fired->UpdateProjectile();
    // One that exploded on its first step is back in its pool already and must not fly on too.
    if (fired->IsFlying())
        activeProjectiles.push_back(fired);
}

void CProjectileManager::Return(CProjectile* projectile)
{
    const auto it = std::find(activeProjectiles.begin(), activeProjectiles.end(), projectile);
    if (it != activeProjectiles.end())
        activeProjectiles.erase(it);
    pool.at(projectile->Config().Id()).Enqueue(projectile);
}

void CProjectileManager::Release()
{
    for (CProjectile* projectile : activeProjectiles)
        pool.at(projectile->Config().Id()).Enqueue(projectile);
    activeProjectiles.clear();
}

const CProjectileQueue* CProjectileManager::GetPool(EProjectile type) const
{
    const auto it = pool.find(type);
    return it != pool.end() ? &it->second : nullptr;
}

void CProjectileManager::Tick()
{
    // From the last to the first, so that projectiles leaving the list during the pass are safe.
    for (size_t i = activeProjectiles.size(); i-- > 0;)
        if (i < activeProjectiles.size())
            activeProjectiles[i]->UpdateProjectile();
}

void CProjectileManager::Instantiate(EProjectile type, int count)
{
    const auto queue = pool.find(type);
    if (queue == pool.end())
        return;
    const CConfigProjectile* config = arena->Services().Resources().Projectiles().GetConfig(type);
    if (config == nullptr)
        return;
    for (int i = 0; i < count; ++i)
    {
        CProjectile* projectile = World().InstantiateWith<CProjectile>(config->Prefab(), &Object());
        if (projectile == nullptr)
        {
            Platform::CLog::Error(
                Platform::Format("Projectile template {0} of {1} is missing or has no projectile",
                                 config->Prefab(), EnumName(type)));
            return;
        }
        projectile->Init(*this, *config);
        queue->second.Add(projectile);
    }
}

CProjectile* CProjectileManager::GetProjectile(EProjectile type)
{
    const auto queue = pool.find(type);
    if (queue == pool.end())
        return nullptr;
    if (queue->second.IsEmpty())
        Instantiate(type, kPoolGrowth);
    return queue->second.Dequeue();
}
}  // namespace Pexora
