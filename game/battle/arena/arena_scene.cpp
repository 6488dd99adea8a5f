/*
 * Assembles the arena's object tree in code and makes it available as a scene. Register stores a
 * builder; when the scene is built, it calls Build, which has BuildArena create the root and its
 * parts and then adds the game system. The board size and the context go onto the arena before the
 * first part is created, so they are in place for whatever comes after.
 */
#include "game/battle/arena/arena_scene.h"

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_controller.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/arena/arena_templates.h"
#include "game/battle/board/arena_generator.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_movement.h"
#include "game/battle/board/arena_nav_mesh.h"
#include "game/battle/effects/particle_system_manager.h"
#include "game/battle/projectiles/projectile_manager.h"
#include "game/battle/units/unit_manager.h"
#include "platform/object/object.h"
#include "platform/object/scene.h"
#include "platform/object/world.h"

namespace Pexora
{
void CArenaScene::Register(const SArenaContext& context)
{
    RegisterArenaTemplates();
    // The builder keeps its own copy of the context, because it runs after this call has returned.
    // Anything the context merely points to must still exist when the scene is built.
    Platform::CSceneRegistry::Register(
        kSceneName, [context](Platform::CWorld& world, Platform::CScene&) { Build(world, context); });
}

CArena& CArenaScene::BuildArena(Platform::CWorld& world, const SArenaContext& context, int boardWidth,
                                int boardHeight)
{
    Platform::CObject& root = world.CreateObject("Arena");
    CArena* arena = root.AddComponent<CArena>();
    arena->gridWidth = boardWidth;
    arena->gridHeight = boardHeight;
    arena->SetContext(context);
    world.CreateObject("NavMesh", &root).AddComponent<CArenaNavMesh>();
    world.CreateObject("Generator", &root).AddComponent<CArenaGenerator>();
    world.CreateObject("Grid", &root).AddComponent<CArenaGrid>();
    world.CreateObject("Movement", &root).AddComponent<CArenaMovement>();
    world.CreateObject("UnitManager", &root).AddComponent<CUnitManager>();
    world.CreateObject("ParticleManager", &root).AddComponent<CParticleSystemManager>();
    world.CreateObject("ProjectileManager", &root).AddComponent<CProjectileManager>();
    world.CreateObject("LevelController", &root).AddComponent<CArenaLevelController>();
    // An empty hook is skipped, and the arena still gets its parts. Both hooks run after the eight
    // parts have been created.
    if (context.BuildOverlays)
        context.BuildOverlays(root);
    if (context.BuildTriggers)
        context.BuildTriggers(root);
    return *arena;
}

Platform::CObject& CArenaScene::Build(Platform::CWorld& world, const SArenaContext& context)
{
    Platform::CObject& root = BuildArena(world, context).Object();
    root.AddComponent<CArenaController>();
    return root;
}
}  // namespace Pexora
