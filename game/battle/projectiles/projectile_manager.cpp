/*
 * Owns the cycle of a projectile: it is taken from its kind's pool, fired, stepped each frame
 * while on the flying list, and put back when it explodes or the battle's projectiles are
 * released. Init must run first, since it stores the arena that supplies the configs and creates
 * the pools. The flying list holds plain pointers and can shrink in the middle of a pass.
 */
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
        pools.AddKind(config->Id(), kPoolSize);
}

void CProjectileManager::Fire(EProjectile projectile, CUnitBase& origin, CUnitBase& target)
{
    CProjectile* fired = pools.Get(projectile);
    if (fired == nullptr)
        return;
    // Fire sets up the flight before the first update moves it. That update can end in an
    // explosion while the projectile is not yet on the flying list.
    fired->Fire(origin, target);
    fired->UpdateProjectile();
    // One that exploded on its first step is back in its pool already and must not fly on too.
    if (fired->IsFlying())
        activeProjectiles.push_back(fired);
}

void CProjectileManager::Return(CProjectile* projectile)
{
    const auto it = std::find(activeProjectiles.begin(), activeProjectiles.end(), projectile);
    // Not found is a normal case: a projectile that explodes in its first update was never listed.
    if (it != activeProjectiles.end())
        activeProjectiles.erase(it);
    pools.Return(projectile->Config().Id(), projectile);
}

void CProjectileManager::Release()
{
    // Goes to the pools directly, because calling the manager's own Return here would erase from
    // the list being iterated.
    for (CProjectile* projectile : activeProjectiles)
        pools.Return(projectile->Config().Id(), projectile);
    activeProjectiles.clear();
}

const CProjectileQueue* CProjectileManager::GetPool(EProjectile type) const
{
    return pools.Find(type);
}

void CProjectileManager::Tick()
{
    // From the last to the first, so that projectiles leaving the list during the pass are safe.
    for (size_t i = activeProjectiles.size(); i-- > 0;)
        if (i < activeProjectiles.size())
            activeProjectiles[i]->UpdateProjectile();
}

CProjectile* CProjectileManager::MakeProjectile(EProjectile type)
{
    const CConfigProjectile* config = arena->Services().Resources().Projectiles().GetConfig(type);
    if (config == nullptr)
        return nullptr;
    CProjectile* projectile = World().InstantiateWith<CProjectile>(config->Prefab(), &Object());
    if (projectile == nullptr)
    {
        Platform::CLog::Error(
            Platform::Format("Projectile template {0} of {1} is missing or has no projectile",
                             config->Prefab(), EnumName(type)));
        // Null is the failure result for both a kind without config and a template that can't be
        // instantiated.
        return nullptr;
    }
    // Init hands over the config whose id later picks the pool to return to, so it has to precede
    // any use.
    projectile->Init(*this, *config);
    return projectile;
}
}  // namespace Pexora
