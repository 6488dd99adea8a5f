/*
 * Puts the running game's arena into a fixed, heavy battle for tests. A caller gets the arena from
 * ActiveGameArena, which is null until the game is ready, and hands it to StartLargestBattle. That
 * empties the board, spawns both line-ups through the unit manager and asks the level controller
 * to start.
 */
#include "tests/app/game_arena_battle.h"

#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/arena/arena_unit_spawn.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/projectiles/projectile_manager.h"
#include "game/battle/units/unit_manager.h"
#include "game/root/game_controller.h"

namespace PexoraTest
{
using namespace Pexora;

const std::vector<EUnit>& LargestPlayerLineUp()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<EUnit> lineUp = {
        EUnit::Melee_04, EUnit::Melee_03, EUnit::Melee_03, EUnit::Melee_02, EUnit::Melee_02, EUnit::Melee_01,
        EUnit::Range_04, EUnit::Range_03, EUnit::Range_03, EUnit::Range_02, EUnit::Range_02, EUnit::Range_01};
    return lineUp;
}

const std::vector<EUnit>& LargestEnemyLineUp()
{
    static const std::vector<EUnit> lineUp = {EUnit::Melee_05, EUnit::Range_04, EUnit::Melee_03,
                                              EUnit::Range_03, EUnit::Melee_02, EUnit::Range_02,
                                              EUnit::Melee_01, EUnit::Range_01, EUnit::Melee_01};
    return lineUp;
}

CArena* ActiveGameArena()
{
    // IsNull is tested first, so Instance is only used once a controller exists.
    if (CGameController::IsNull() || !CGameController::Instance()->IsReady())
        return nullptr;
    return FindActiveArena(CGameController::Instance()->GameSystemManager());
}

bool StartLargestBattle(CArena& arena)
{
    // A running battle is ended before its units and projectiles are released.
    if (arena.LevelController().IsBattleActive())
        arena.LevelController().SetBattleActive(false);
    arena.UnitManager().Release();
    arena.ProjectileManager().Release();
    arena.Grid().ReleaseUnits();
    // The first unit that can't be placed ends the attempt; those already spawned stay on the
    // board.
    for (EUnit kind : LargestPlayerLineUp())
        if (arena.UnitManager().Spawn(kind, ETeam::Player) == nullptr)
            return false;
    for (EUnit kind : LargestEnemyLineUp())
        if (arena.UnitManager().Spawn(kind, ETeam::Enemy) == nullptr)
            return false;
    return arena.LevelController().TryStartBattle();
}
}  // namespace PexoraTest
