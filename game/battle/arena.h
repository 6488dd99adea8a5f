#pragma once

#include "platform/object/component.h"

namespace Pexora
{
class CArenaGrid;
class CArenaNavMesh;
class CParticleSystemManager;
class CProjectileManager;
class CUnitManager;
class IArenaServices;

// The root of the arena scene: owns the board, the navigation surface, the units, projectiles and
// effects, and sets them up in one fixed order.
class CArena : public Platform::CComponent
{
public:
    // The board size in cells. [Limit: >= 1]
    int gridWidth = 3;
    int gridHeight = 6;

    // The game-wide controllers the arena calls on; set before Init and kept for the arena's life.
    void SetServices(IArenaServices& arenaServices) { services = &arenaServices; }
    IArenaServices& Services() const { return *services; }

    // Finds the parts among the children and initialises them; the navigation surface is built before
    // the units that walk on it are made. False (logged) when a part is missing.
    bool Init();
    // Every unit and projectile back to its pool; the cells forget their units.
    void Release();

    CArenaNavMesh& NavMesh() const { return *navMesh; }
    CArenaGrid& Grid() const { return *grid; }
    CUnitManager& UnitManager() const { return *unitManager; }
    CParticleSystemManager& ParticleManager() const { return *particleManager; }
    CProjectileManager& ProjectileManager() const { return *projectileManager; }

private:
    IArenaServices* services = nullptr;
    CArenaNavMesh* navMesh = nullptr;
    CArenaGrid* grid = nullptr;
    CUnitManager* unitManager = nullptr;
    CParticleSystemManager* particleManager = nullptr;
    CProjectileManager* projectileManager = nullptr;
};
}  // namespace Pexora
