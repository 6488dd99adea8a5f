#pragma once

#include "game/model/config/config_ids.h"

namespace Pexora
{
class CArena;
class CArenaGridElement;
class CUnitBase;

// What the scripted player reads off the player's half of the board.
class CAutoplayBoard
{
public:
    explicit CAutoplayBoard(const CArena& arena) : arena(arena) {}

    // Two player cells holding equal units that merge into a further kind.
    bool FindMerge(CArenaGridElement*& from, CArenaGridElement*& to) const;
    // A player cell whose unit a unit of the kind merges with into a further kind; null when none.
    CArenaGridElement* FindMergePartner(EUnit kind) const;
    // The player cell with the unit of the lowest rank, the first of equals; null when none.
    CArenaGridElement* FindWeakest() const;
    bool IsFull() const;

private:
    bool Merges(const CUnitBase& unit) const;

    const CArena& arena;
};
}  // namespace Pexora
