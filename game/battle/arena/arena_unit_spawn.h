#pragma once

#include "game/model/config/config_ids.h"

namespace Pexora
{
class CArena;
class CGameSystemManager;
class CUnitBase;

// The arena while it is the active game system; null on the world map or before the arena loads.
CArena* FindActiveArena(const CGameSystemManager* systems);

// A new player unit of the kind on the board's next free player cell, with the buy effect where it
// stands. Null, and nothing changes, when the board has no free player cell.
CUnitBase* SpawnBoughtUnit(CArena& arena, EUnit unit);
}  // namespace Pexora
