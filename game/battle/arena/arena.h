#pragma once

#include <vector>

#include "game/battle/arena/arena_context.h"
#include "platform/object/component.h"

namespace Pexora
{
class CArenaGenerator;
class CArenaGrid;
class CArenaLevelController;
class CArenaMovement;
class CArenaNavMesh;
class CParticleSystemManager;
class CProjectileManager;
class CUnitManager;
class IArenaExtension;
class IArenaServices;

// The root of the arena scene: owns the board, the generated surroundings and their navigation surface,
// the drag control, the units, projectiles and effects and the round and battle flow, and sets them up
// in one fixed order.
class CArena : public Platform::CComponent
{
public:
    // The board size in cells, designer values of the scene. [Limit: >= 1]
    int gridWidth = 3;
    int gridHeight = 6;

    // The game-wide parts the arena calls on; set before Init and kept for the arena's life.
    void SetContext(const SArenaContext& arenaContext) { context = arenaContext; }
    const SArenaContext& Context() const { return context; }
    IArenaServices& Services() const { return *context.Services; }

    // Finds the parts among the children and initialises them, each after the ones it relies on. False
    // (logged) when the services or a part are missing.
    bool Init();
    // Every unit and projectile back to its pool, the cells forget their units, the ambience fades out.
    void Release();

    CArenaNavMesh& NavMesh() const { return *navMesh; }
    CArenaGenerator& Generator() const { return *generator; }
    CArenaGrid& Grid() const { return *grid; }
    CArenaMovement& Movement() const { return *movement; }
    CUnitManager& UnitManager() const { return *unitManager; }
    CParticleSystemManager& ParticleManager() const { return *particleManager; }
    CProjectileManager& ProjectileManager() const { return *projectileManager; }
    CArenaLevelController& LevelController() const { return *levelController; }

protected:
    void OnTeardown() override;

private:
    SArenaContext context;
    CArenaNavMesh* navMesh = nullptr;
    CArenaGenerator* generator = nullptr;
    CArenaGrid* grid = nullptr;
    CArenaMovement* movement = nullptr;
    CUnitManager* unitManager = nullptr;
    CParticleSystemManager* particleManager = nullptr;
    CProjectileManager* projectileManager = nullptr;
    CArenaLevelController* levelController = nullptr;
    std::vector<IArenaExtension*> extensions;
};
}  // namespace Pexora
