/*
 * Finds the running arena through the game systems and puts bought units on its board. Nothing
 * here charges the player; payment is left to the caller, who can tell from a null result that no
 * unit was placed.
 */
#include "game/battle/arena/arena_unit_spawn.h"

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_controller.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/effects/particle_system_manager.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/model/systems/game_system_manager.h"
#include "platform/object/transform.h"

namespace Pexora
{
CArena* FindActiveArena(const CGameSystemManager* systems)
{
    // Finding the controller does not show that its system is the active one, so that is checked
    // first.
    if (systems == nullptr || systems->ActiveSystem() != EGameSystemType::Arena)
        return nullptr;
    const CArenaController* controller = systems->TryGetController<CArenaController>();
    return controller != nullptr ? controller->Arena() : nullptr;
}

CUnitBase* SpawnBoughtUnit(CArena& arena, EUnit unit)
{
    // The unit manager would put a unit that finds no cell into the inventory; a bought unit is only
    // ever meant for the board.
    if (arena.Grid().IsGridOccupied())
        return nullptr;
    return arena.UnitManager().Spawn(unit, ETeam::Player,
                                     [&arena](CUnitBase* spawned)
                                     {
                                         // The effect is spawned from the callback, where the
                                         // unit's position can be read. The arena is captured by
                                         // reference and must outlive the callback.
                                         if (spawned != nullptr)
                                             arena.ParticleManager().Spawn(EParticleSystem::BuyUnit,
                                                                           spawned->Transform().Position());
                                     });
}
}  // namespace Pexora
