/*
 * Wires the arena scene together: Init looks the parts up among the children, checks them all,
 * then hands each one this arena so that it can reach the others through the accessors. The
 * context must be set before Init, and Release relies on an Init that succeeded. Overlays and
 * triggers are found by interface and set up last.
 */
#include "game/battle/arena/arena.h"

#include <vector>

#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/arena/arena_overlay.h"
#include "game/battle/arena/arena_services.h"
#include "game/battle/arena/arena_triggers.h"
#include "game/battle/arena/battle_templates.h"
#include "game/battle/board/arena_generator.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_movement.h"
#include "game/battle/board/arena_nav_mesh.h"
#include "game/battle/effects/particle_system_manager.h"
#include "game/battle/projectiles/projectile_manager.h"
#include "game/battle/units/unit_manager.h"
#include "platform/core/log.h"
#include "platform/object/object.h"

namespace Pexora
{
bool CArena::Init()
{
    navMesh = GetComponentInChildren<CArenaNavMesh>(true);
    generator = GetComponentInChildren<CArenaGenerator>(true);
    grid = GetComponentInChildren<CArenaGrid>(true);
    movement = GetComponentInChildren<CArenaMovement>(true);
    unitManager = GetComponentInChildren<CUnitManager>(true);
    particleManager = GetComponentInChildren<CParticleSystemManager>(true);
    projectileManager = GetComponentInChildren<CProjectileManager>(true);
    levelController = GetComponentInChildren<CArenaLevelController>(true);
    // One check covers everything before any part is started, so a failure leaves no part
    // initialised, though the pointers that were found stay set.
    if (context.Services == nullptr || navMesh == nullptr || generator == nullptr || grid == nullptr ||
        movement == nullptr || unitManager == nullptr || particleManager == nullptr ||
        projectileManager == nullptr || levelController == nullptr)
    {
        Platform::CLog::Error("The arena lacks its services or one of its parts", &Object());
        return false;
    }
    RegisterBattleTemplates(context.Services->Resources());
    navMesh->Init(*this);
    generator->Init(*this);
    grid->Init(*this);
    movement->Init(*this);
    unitManager->Init(*this);
    particleManager->Init();
    projectileManager->Init(*this);
    levelController->Init(*this);
    // A scene without overlays or triggers is valid: the lists stay empty and the loops do
    // nothing. By this point every accessor of the arena refers to an initialised part.
    std::vector<IArenaOverlay*> overlays;
    Object().GetComponentsInChildren(overlays, true);
    for (IArenaOverlay* overlay : overlays)
        overlay->InitOverlay(*this);
    std::vector<IArenaTriggers*> triggers;
    Object().GetComponentsInChildren(triggers, true);
    for (IArenaTriggers* trigger : triggers)
        trigger->InitTriggers(*this);
    return true;
}

// The parts stay found and initialised, so a new round can start without another Init.
void CArena::Release()
{
    // A held unit would otherwise go back to its pool with the others and be dropped afterwards.
    movement->CancelAndSave();
    unitManager->Release();
    projectileManager->Release();
    grid->ReleaseUnits();
    generator->Sound().Release();
}
}  // namespace Pexora
