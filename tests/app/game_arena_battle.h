#pragma once

#include <vector>

#include "game/battle/arena/arena.h"
#include "game/model/config/config_ids.h"

namespace PexoraTest
{
// The largest line-up of the game: a full player half of the board against nine enemies.
const std::vector<Pexora::EUnit>& LargestPlayerLineUp();
const std::vector<Pexora::EUnit>& LargestEnemyLineUp();

// The running game's arena once the game is ready and the arena is the active game system, else null.
Pexora::CArena* ActiveGameArena();
// Clears the board and starts a battle of the largest line-up in place of the round's units; false
// when a unit could not be placed or the battle would not start.
bool StartLargestBattle(Pexora::CArena& arena);
}  // namespace PexoraTest
