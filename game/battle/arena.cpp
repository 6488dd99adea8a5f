/*
 * Finds the arena's parts among its children and starts them in dependency order, then puts units
 * and projectiles away on release. Init needs the services to be set first and stops before
 * starting any part when something is missing. The accessors and Release dereference the found
 * pointers unchecked, so they need an Init that returned true.
 */
#include "game/battle/arena.h"

#include "game/battle/arena_grid.h"
#include "game/battle/arena_nav_mesh.h"
#include "game/battle/arena_services.h"
#include "game/battle/battle_templates.h"
#include "game/battle/particle_system_manager.h"
#include "game/battle/projectile_manager.h"
#include "game/battle/unit_manager.h"
#include "platform/core/log.h"
#include "platform/object/object.h"

namespace Pexora
{
bool CArena::Init()
{
    navMesh = GetComponentInChildren<CArenaNavMesh>(true);
    grid = GetComponentInChildren<CArenaGrid>(true);
    unitManager = GetComponentInChildren<CUnitManager>(true);
    particleManager = GetComponentInChildren<CParticleSystemManager>(true);
    projectileManager = GetComponentInChildren<CProjectileManager>(true);
    if (services == nullptr || navMesh == nullptr || grid == nullptr || unitManager == nullptr ||
        particleManager == nullptr || projectileManager == nullptr)
    {
        Platform::CLog::Error("The arena lacks its services or one of its parts", &Object());
        return false;
    }
    RegisterBattleTemplates(services->Resources());
    navMesh->Init(*this);
    navMesh->Build();
    grid->Init(*this);
    // Comes after the navigation surface is built, because the units walk on it.
    unitManager->Init(*this);
    particleManager->Init();
    projectileManager->Init(*this);
    return true;
}

void CArena::Release()
{
    unitManager->Release();
    projectileManager->Release();
    grid->ReleaseUnits();
}
}  // namespace Pexora
