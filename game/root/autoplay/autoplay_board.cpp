/*
 * Answers questions about the arena's grid by scanning its cells afresh on every call, so no
 * answer is kept past a change of the board. The searches share the PlayerUnit filter, and the two
 * merge searches also ask Merges. Nothing here moves a unit: the round turns the cells returned
 * into drags.
 */
#include "game/root/autoplay/autoplay_board.h"

#include <vector>

#include "game/battle/arena/arena.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_grid_element.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"

namespace Pexora
{
namespace
{
const CUnitBase* PlayerUnit(const CArenaGridElement* cell)
{
    return cell != nullptr && cell->Team == ETeam::Player ? cell->Unit() : nullptr;
}
}  // namespace

bool CAutoplayBoard::FindMerge(CArenaGridElement*& from, CArenaGridElement*& to) const
{
    const std::vector<CArenaGridElement*>& cells = arena.Grid().Elements();
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const CUnitBase* first = PlayerUnit(cells[i]);
        if (first == nullptr || !Merges(*first))
            continue;
        // Starting at i + 1 looks at each pair once and never pairs a cell with itself.
        for (size_t j = i + 1; j < cells.size(); ++j)
            if (const CUnitBase* second = PlayerUnit(cells[j]);
                second != nullptr && second->Config().Id() == first->Config().Id())
            {
                // The later cell is dragged onto the earlier one: equal units in cells 2 and 5
                // give from = 5 and to = 2.
                from = cells[j];
                to = cells[i];
                return true;
            }
    }
    return false;
}

CArenaGridElement* CAutoplayBoard::FindMergePartner(EUnit kind) const
{
    for (CArenaGridElement* cell : arena.Grid().Elements())
        if (const CUnitBase* unit = PlayerUnit(cell);
            unit != nullptr && unit->Config().Id() == kind && Merges(*unit))
            return cell;
    return nullptr;
}

CArenaGridElement* CAutoplayBoard::FindWeakest() const
{
    CArenaGridElement* weakest = nullptr;
    for (CArenaGridElement* cell : arena.Grid().Elements())
        if (const CUnitBase* unit = PlayerUnit(cell);
            unit != nullptr &&
            (weakest == nullptr || ToInt(unit->Config().Rank()) < ToInt(weakest->Unit()->Config().Rank())))
            weakest = cell;
    return weakest;
}

bool CAutoplayBoard::IsFull() const
{
    return arena.Grid().IsGridOccupied();
}

bool CAutoplayBoard::Merges(const CUnitBase& unit) const
{
    // A unit counts as merging only when the arena has a pool for the kind its config names.
    return arena.UnitManager().GetPool(unit.Config().MergeUnit()) != nullptr;
}
}  // namespace Pexora
